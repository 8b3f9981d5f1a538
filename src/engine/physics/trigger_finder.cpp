/*
 * Finds the touching pairs in which at least one side is not solid, by sweeping over entries
 * sorted by where their bounds begin along x. Each find refreshes the proxies first, carries over
 * the pairs in which neither moved, tests the others and only then ends the step of those that
 * moved. Entries copy what the sweep reads, so that most rejections need no look at the proxy.
 */
#include "engine/physics/trigger_finder.h"

#include "engine/base/prefetch.h"

namespace engine::physics {

namespace {

Bounds sweptBounds(const Proxy& proxy, std::size_t link) {
    const Bounds now = boundsOf(proxy.links[link]), before = boundsOf(proxy.linkBefore(link));
    return {glm::min(now.min, before.min), glm::max(now.max, before.max)};
}

bool linksTouchOnTheWay(const Proxy& a, const Proxy& b) {
    // Only the few links of each that come near the other at all are tried in pairs.
    Bounds nearB;
    // The range runs from the first near link to the last and may include distant ones between
    // them: if 2 and 5 are near, 3 and 4 are tried too, and their own bounds rule them out below.
    std::size_t first = b.links.size(), last = 0;
    for (std::size_t k = 0; k < b.links.size(); ++k) {
        const Bounds link = sweptBounds(b, k);
        if (!link.overlaps(a.bounds)) continue;
        nearB.include(link.min);
        nearB.include(link.max);
        first = std::min(first, k);
        last = k;
    }
    if (nearB.empty()) return false;

    for (std::size_t i = 0; i < a.links.size(); ++i) {
        const Bounds link = sweptBounds(a, i);
        if (!link.overlaps(nearB)) continue;
        for (std::size_t k = first; k <= last; ++k)
            if (link.overlaps(sweptBounds(b, k)) &&
                touchOnTheWay(a.linkBefore(i), a.links[i], b.linkBefore(k), b.links[k]))
                return true;
    }
    return false;
}

bool linksTouchBox(const Proxy& chain, const Proxy& box) {
    for (std::size_t i = 0; i < chain.links.size(); ++i) {
        if (!sweptBounds(chain, i).overlaps(box.bounds)) continue;
        const Capsule &now = chain.links[i], &before = chain.linkBefore(i);
        // The link is tried at its present place and at the middle of its way: after going from x
        // = 0 to x = 4, at 4 and at 2. The box is taken where it is now.
        const Capsule halfWay{(now.a + before.a) / 2.0f, (now.b + before.b) / 2.0f, now.radius};
        if (overlap(now, box.box) || overlap(halfWay, box.box)) return true;
    }
    return false;
}

} // namespace

void TriggerFinder::add(Proxy& proxy) {
    entries_.push_back({.proxy = &proxy});
}

void TriggerFinder::remove(const Proxy& proxy) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.proxy == &proxy; });
}

void TriggerFinder::find(std::span<const Pair> before, std::vector<Pair>& touching) {
    refreshEntries();
    // Two shapes that stayed put still touch if they did before, and the sweep below skips them.
    // This reads moved, so it must follow the refresh. Solid pairs are left to the dynamics.
    for (const Pair& pair : before)
        if (!pair.a->moved && !pair.b->moved && !(pair.a->solid() && pair.b->solid()))
            touching.push_back(pair);

    for (auto a = entries_.begin(); a != entries_.end(); ++a) {
        // Entries are sorted by their lower x, so the first one to begin beyond a's end rules out
        // the rest: if a ends at 2 and b begins at 3, no later one can begin before 3.
        for (auto b = a + 1; b != entries_.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            if (!canMeet(a->filter, b->filter) || !(a->moved || b->moved) || (a->solid && b->solid)) continue;
            if (!a->bounds.overlaps(b->bounds)) continue;
            // The pair puts the earlier made first, so touch gets its arguments in the same order
            // wherever the sweep met them.
            const Pair pair(*a->proxy, *b->proxy);
            if (touch(*pair.a, *pair.b)) touching.push_back(pair);
        }
    }
    // This waits until all pairs are tested, because the tests still need each proxy's old links.
    for (const Entry& entry : entries_)
        if (entry.moved) entry.proxy->endStep();
}

void TriggerFinder::refreshEntries() {
    // An insertion sort, since the order hardly changes from step to step.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The proxy is fetched twice as far ahead as its object, since finding the object means
        // reading the proxy.
        if (i + 2 * PrefetchAhead < entries_.size()) {
            prefetch(*entries_[i + 2 * PrefetchAhead].proxy, CacheLine);
            prefetch(entries_[i + PrefetchAhead].proxy->object, Object::HotBytes);
        }
        Proxy& proxy = *entries_[i].proxy;
        proxy.refresh();
        const Entry entry{proxy.bounds, proxy.filter, proxy.moved, proxy.solid(), &proxy};
        std::size_t at = i;
        for (; at > 0 && entries_[at - 1].bounds.min.x > entry.bounds.min.x; --at)
            entries_[at] = entries_[at - 1];
        entries_[at] = entry;
    }
}

bool TriggerFinder::touch(const Proxy& a, const Proxy& b) {
    if (&a.object == &b.object) return false;
    if (a.form == Form::Mesh && b.form == Form::Mesh) return false;
    // After at most one swap, a is not a mesh, and a chain comes second only to another chain. The
    // cases below depend on this.
    if (a.form == Form::Mesh || (b.form == Form::Chain && a.form != Form::Chain)) return touch(b, a);

    if (a.form == Form::Box) return overlapsAny(a.box, a.bounds, b);
    if (a.form == Form::Capsule) return overlapsAny(a.links.front(), a.links.front(), b);
    if (b.solid() || b.form == Form::Mesh) return chainTouchesSolid(a, b);
    return b.form == Form::Box ? linksTouchBox(a, b) : linksTouchOnTheWay(a, b);
}

bool TriggerFinder::chainTouchesSolid(const Proxy& chain, const Proxy& solid) {
    const float radius = static_cast<const ChainCollider&>(chain.collider).radiusAgainstSolids;
    return std::ranges::any_of(chain.links, [&](const Capsule& link) {
        const Capsule thin{link.a, link.b, radius};
        return boundsOf(thin).overlaps(solid.bounds) && overlapsAny(thin, thin, solid);
    });
}

// The region must cover the shape, or pieces that touch it may not be collected. The list is
// shared between calls to save allocations, so each call overwrites the last one's pieces.
template <class Shape, class Region>
bool TriggerFinder::overlapsAny(const Shape& shape, const Region& near, const Proxy& other) {
    pieces_.clear();
    other.collect(near, pieces_);
    return std::ranges::any_of(pieces_, [&](const Piece& piece) { return overlap(shape, piece); });
}

} // namespace engine::physics
