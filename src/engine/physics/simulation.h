#pragma once

#include "engine/physics/trigger_finder.h"

namespace engine::physics {

class Dynamics;

/// Holds a scene's colliders, knows which of them touch, and tells their objects of the changes.
class Simulation {
public:
    Simulation();
    ~Simulation();

    std::uint32_t nextOrder() { return made_++; }
    Dynamics& dynamics() { return *dynamics_; }

    /// A collider that is taken out drops its contacts silently.
    void setPresent(Proxy& proxy, bool present);

    /// The parts of other solids that a collider can meet within some bounds. Good until the next call.
    std::span<const Piece> solidsNear(const Bounds& near, const Proxy& asker);
    /// Room for a contact callback's own look at the pieces of a shape, kept so that it allocates nothing.
    std::vector<Piece>& scratchPieces() { return scratch_; }

    void step(float dt);

private:
    struct Change {
        Pair pair;
        bool entry;
        bool dropped = false;
    };

    void noteChanges(const std::vector<Pair>& in, const std::vector<Pair>& notIn, bool entry);
    void deliver(const Change& change);

    std::unique_ptr<Dynamics> dynamics_;
    TriggerFinder triggers_;
    /// Sorted.
    std::vector<Pair> touching_;
    std::vector<Pair> touchedBefore_;
    std::vector<Change> changes_;
    std::vector<Piece> pieces_;
    std::vector<Piece> scratch_;
    std::uint32_t made_ = 0;
};

} // namespace engine::physics
