/*
 * Keeps the list of touching pairs and turns its changes into callbacks. In a step the dynamics
 * and then the trigger finder fill the list, which is sorted, stripped of duplicates and compared
 * with the one from the step before. Pairs hold plain pointers to proxies, so a proxy must be
 * taken out through setPresent before it goes away.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/dynamics.h"

namespace engine::physics {

namespace {

using Callback = void (Component::*)(const Collider&);

void tell(const Object& object, Callback callback, const Collider& other) {
    // By index, since a callback may add components; those hear nothing yet.
    for (std::size_t i = 0, count = object.components().size(); i < count; ++i)
        (object.components()[i]->*callback)(other);
}

bool isUnder(const Object& object, const Object& root) {
    return &object == &root || (object.parent() && isUnder(*object.parent(), root));
}

} // namespace

Simulation::Simulation() : dynamics_(std::make_unique<Dynamics>()) {
    constexpr std::size_t Plenty = 1024;
    touching_.reserve(Plenty);
    touchedBefore_.reserve(Plenty);
    changes_.reserve(Plenty);
    pieces_.reserve(Plenty);
    scratch_.reserve(Plenty);
}

Simulation::~Simulation() = default;

void Simulation::setPresent(Proxy& proxy, bool present) {
    if (std::exchange(proxy.present, present) == present) return;
    if (present) {
        // The object may have moved while the proxy was out, so the shape is rebuilt. Without old
        // links, the return does not count as a sweep from the place where it was taken out.
        proxy.remeasured();
        proxy.linksBefore.clear();
        triggers_.add(proxy);
        if (proxy.solid()) dynamics_->add(proxy);
        return;
    }
    triggers_.remove(proxy);
    if (proxy.solid()) dynamics_->remove(proxy);
    // With its pairs gone from touching_, the next step sees no exits to report. Changes are only
    // marked, because a callback may take a collider out while step is walking through them. The
    // pairs in touchedBefore_ can stay, since the next step clears them unread.
    std::erase_if(touching_, [&](const Pair& pair) { return pair.involves(proxy); });
    for (Change& change : changes_) change.dropped |= change.pair.involves(proxy);
}

std::span<const Piece> Simulation::solidsNear(const Bounds& near, const Proxy& asker) {
    pieces_.clear();
    // The query's mask covers only what the asker meets; canMeet checks the other direction too.
    // Colliders on the asker's own object or below it are left out.
    dynamics_->forSolidsNear(near, asker.filter.meets, [&](const Proxy& solid) {
        if (canMeet(asker.filter, solid.filter) && !isUnder(solid.collider.object(), asker.collider.object()))
            solid.collect(near, pieces_);
    });
    return pieces_;
}

void Simulation::step(float dt) {
    std::swap(touching_, touchedBefore_);
    touching_.clear();
    dynamics_->step(dt, touching_);
    triggers_.find(touchedBefore_, touching_);
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(std::unique(touching_.begin(), touching_.end()), touching_.end());

    // Exits come first, so that whoever crosses from one ground to the next ends up on the new one.
    noteChanges(touchedBefore_, touching_, false);
    noteChanges(touching_, touchedBefore_, true);
    for (const Change& change : changes_)
        if (!change.dropped) deliver(change);
    changes_.clear();
}

// Walks both lists once, so both must be sorted. With pairs 1 and 3 in one and 2 and 3 in the
// other, 1 is noted because the other list is already at 2, and 3 is matched.
void Simulation::noteChanges(const std::vector<Pair>& in, const std::vector<Pair>& notIn, bool entry) {
    auto other = notIn.begin();
    for (const Pair& pair : in) {
        while (other != notIn.end() && *other < pair) ++other;
        if (other == notIn.end() || *other != pair) changes_.push_back({pair, entry});
    }
}

/// Both sides hear, whatever the first does to the second: objects last until the end of the frame.
void Simulation::deliver(const Change& change) {
    const Proxy &a = *change.pair.a, &b = *change.pair.b;
    const bool collision = a.solid() && b.solid();
    const Callback callback =
        collision ? (change.entry ? &Component::onCollisionEnter : &Component::onCollisionExit)
                  : (change.entry ? &Component::onTriggerEnter : &Component::onTriggerExit);
    for (const auto& [own, other] : {std::pair{&a, &b}, {&b, &a}}) {
        const Object& object = own->collider.object();
        const Body* body = dynamics_->bodyOf(object);
        tell(object, callback, other->collider);
        // A collider below its body's object is heard there as well; the comparison keeps a shared
        // object from hearing twice.
        if (body && &body->object != &object) tell(body->object, callback, other->collider);
    }
}

} // namespace engine::physics
