/*
 * Maintains the object tree and passes visibility down it. Each object caches whether it and all
 * above it are on, so a change of switch or parent walks down and stops where the cached answer
 * stays the same.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

namespace engine {

Object& Object::child(std::string childName, Vec3 localPosition) {
    Object& made = scene_.create(std::move(childName), localPosition);
    made.link(this);
    return made;
}

void Object::link(Object* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The values saved before the step are relative to the old parent, so blending from them would
    // draw a false path.
    snap();
    refreshShown();
}

void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    link(parent);
    setPose(worldPose);
    // A world scale of 1 under a parent of scale 2 becomes 0.5; the floor avoids dividing by zero.
    setLocalScale(parent ? worldScale / glm::max(parent->scale(), Vec3(1e-9f)) : worldScale);
    snap();
}

void Object::dockTo(Object& parent) {
    if (&parent != parent_) link(&parent);
    setLocalPose({});
    snap();
}

void Object::destroy() {
    hide();
    markDestroyed();
    scene_.removalsPending_ = true;
}

void Object::markDestroyed() {
    destroyed_ = true;
    for (Object* below : children_) below->markDestroyed();
}

void Object::setShown(bool shown) {
    if (shown == shownSelf_) return;
    shownSelf_ = shown;
    refreshShown();
}

void Object::refreshShown() {
    const bool shown = shownSelf_ && !destroyed_ && (!parent_ || parent_->shown_);
    if (shown == shown_) return;
    shown_ = shown;
    // By index, since a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshActive();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshShown();
}

void Object::adopt(Component* component) {
    components_.push_back(component);
    scene_.adopt(component);
    // Must precede `refreshActive`, which treats an unattached component as inactive.
    component->attached_ = true;
    component->refreshActive();
}

} // namespace engine
