#pragma once

#include "engine/physics/proxy.h"

#include <span>

namespace engine::physics {

/// Finds what the triggers touch: a sweep along x over all bounds, then tests in closed form.
class TriggerFinder {
public:
    void add(Proxy& proxy);
    void remove(const Proxy& proxy);

    /// Refreshes every collider, and adds the touching pairs. Of those that have not moved, it adds the
    /// ones in `before`.
    void find(std::span<const Pair> before, std::vector<Pair>& touching);

private:
    /// A copy of what the sweep reads, kept close together in memory.
    struct Entry {
        Bounds bounds;
        ContactFilter filter;
        bool moved;
        bool solid;
        Proxy* proxy;
    };

    void refreshEntries();
    bool touch(const Proxy& a, const Proxy& b);
    bool chainTouchesSolid(const Proxy& chain, const Proxy& solid);
    template <class Shape, class Region>
    bool overlapsAny(const Shape& shape, const Region& near, const Proxy& other);

    /// By the low x of their bounds.
    std::vector<Entry> entries_;
    std::vector<Piece> pieces_;
};

} // namespace engine::physics
