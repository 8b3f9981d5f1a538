/*
 * Folds attachment, the component's own switch and its object's visibility into one active flag,
 * and tells the scene when that flag changes or a phase rests.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

Scene& Component::scene() const {
    return object_.scene();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refreshActive();
}

void Component::run(Sequence sequence) {
    scene().advance(object_, std::move(sequence));
}

void Component::restsIn(Phase phase) {
    resting_.set(static_cast<std::size_t>(phase));
    scene().schedule(*this);
}

void Component::refreshActive() {
    // Until `attached_` is set this stays false, so `setEnabled` in a constructor only records the
    // switch.
    const bool active = attached_ && enabled_ && object_.shown();
    if (active == active_) return;
    active_ = active;
    if (active && !started_) scene().startsPending_ = true;
    scene().schedule(*this);
    onActiveChanged(active);
}

} // namespace engine
