/*
 * Runs a scene frame by frame. A new component waits in unstarted_ until startPending starts it;
 * from then on schedule keeps its bit in one index set per phase, and runPhase walks those bits
 * instead of asking every component. A bit is a position in components_, so whatever moves
 * components there has to rebuild the sets, as removeDestroyed does. Destroyed objects stay in
 * memory until the end of the frame, when they go together with their components and sequences.
 */
#include "engine/scene/scene.h"

#include "engine/base/prefetch.h"

namespace engine {

Scene::~Scene() {
    for (const auto& component : components_)
        if (component->started_) component->onSceneEnd();
    // Later things lean on earlier ones, and components on the systems.
    waiting_.clear();
    while (!components_.empty()) components_.pop_back();
    while (!systems_.empty()) systems_.pop_back();
}

Object& Scene::create(std::string name, Vec3 position) {
    Object& made = *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name)));
    made.local_.position = position;
    return made;
}

Object* Scene::findObject(std::string_view name) const {
    // Destroyed objects stay in this list until removeDestroyed runs, so they have to be passed
    // over.
    for (const auto& object : objects_)
        if (object->name == name && !object->destroyed()) return object.get();
    return nullptr;
}

Component* Scene::findComponent(std::string_view label) const {
    for (const auto& component : components_)
        if (component->label() == label) return component.get();
    return nullptr;
}

void Scene::adopt(Component* component) {
    component->index_ = static_cast<std::uint32_t>(components_.size());
    components_.emplace_back(component);
    unstarted_.push_back(component);
}

void Scene::schedule(const Component& component) {
    // Until it has started a component has no bits; startPending calls again once started_ is set.
    if (!component.started_) return;
    for (std::size_t phase = 0; phase < stepping_.size(); ++phase)
        stepping_.at(phase).set(component.index_, component.active_ && !component.resting_[phase]);
}

void Scene::runFrame(float realSeconds) {
    // Before time moves on, so that the first waits of a scene count from its very beginning.
    startPending();
    clock.beginFrame(realSeconds);
    while (clock.nextFixedStep()) {
        runPhase(Phase::FixedStep, &Component::fixedStep, Clock::FixedStep);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i].second->afterFixedStep(Clock::FixedStep);
    }

    const float dt = clock.frameTime();
    runPhase(Phase::Frame, &Component::frame, dt);
    resumeDueSequences();
    runPhase(Phase::Animation, &Component::animate, dt);
    runPhase(Phase::LateFrame, &Component::lateFrame, dt);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->afterFrame(dt);
    removeDestroyed();
}

void Scene::startPending() {
    // Lowered before the pass, so that a request raised during a start() brings another pass.
    while (std::exchange(startsPending_, false)) {
        // Counted by index, since a start() may adopt more components and make unstarted_
        // reallocate. Those are reached in this same pass.
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {
            Component& component = *unstarted_[i];
            if (!component.active_) continue;
            component.started_ = true;
            schedule(component);
            component.start();
        }
        std::erase_if(unstarted_, [](const Component* component) { return component->started_; });
    }
}

void Scene::runPhase(Phase phase, void (Component::*callback)(float), float dt) {
    startPending();
    const IndexSet& due = stepping_[phase];
    for (std::size_t i = due.from(0); i != IndexSet::End;) {
        constexpr std::size_t UsualSize = 384;
        if (const std::size_t next = due.from(i + 1); next != IndexSet::End)
            prefetch(*components_[next], UsualSize);
        (*components_[i].*callback)(dt);
        i = due.from(i + 1); // Asked again, since the callback may have switched something.
    }
}

void Scene::advance(Object& owner, Sequence sequence) {
    // The owner is asked first, so nothing more runs for a destroyed one. A sequence that is not
    // kept ends with this parameter, which destroys its coroutine.
    if (owner.destroyed() || !sequence.step()) return;
    const double due = clock.now() + sequence.pause();
    waiting_.push_back({std::move(sequence), &owner, due});
}

void Scene::resumeDueSequences() {
    // Must stay below the pause of nextFrame: one begun when the clock reads 2.0 is due at 2.0001,
    // and so is not resumed while it still reads 2.0.
    constexpr double Rounding = 1e-5;
    // Sequences that step here add their next wait to waiting_, so the list being walked has to be
    // another one.
    std::swap(waiting_, resuming_);
    for (Waiting& entry : resuming_) {
        if (entry.due <= clock.now() + Rounding)
            advance(*entry.owner, std::move(entry.sequence));
        else
            waiting_.push_back(std::move(entry));
    }
    resuming_.clear();
}

void Scene::removeDestroyed() {
    if (!std::exchange(removalsPending_, false)) return;
    const auto doomed = [](const auto& component) { return component->object().destroyed(); };
    // These two lists point to objects and components, so they are cleaned while both still exist.
    std::erase_if(waiting_, [](const Waiting& entry) { return entry.owner->destroyed(); });
    std::erase_if(unstarted_, doomed);

    for (auto component = components_.rbegin(); component != components_.rend(); ++component)
        if (doomed(*component)) component->reset();
    std::erase(components_, nullptr);
    // Closing the gaps moves components: with 1 of 0, 1, 2 gone, the last becomes 1, and the old
    // bits would name the wrong ones.
    for (IndexSet& due : stepping_) due.clear();
    for (std::uint32_t i = 0; i < components_.size(); ++i) {
        components_[i]->index_ = i;
        schedule(*components_[i]);
    }

    // Done before any object is freed, because the parent may be destroyed in the same frame.
    for (const auto& object : objects_)
        if (object->destroyed() && object->parent_) std::erase(object->parent_->children_, object.get());
    std::erase_if(objects_, [](const auto& object) { return object->destroyed(); });
}

} // namespace engine
