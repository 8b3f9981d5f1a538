#pragma once

#include "engine/scene/sequence.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Collider;
class Object;
class Scene;

/// The callbacks that a frame makes, in their order.
enum class Phase { FixedStep, Frame, Animation, LateFrame, Count };

/// A piece of behaviour on an object, made by `Object::add`. Components run in the order they were made.
class Component {
public:
    explicit Component(Object& object, std::string label = {})
        : object_(object),
          label_(label.empty() ? nullptr : std::make_unique<const std::string>(std::move(label))) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return object_; }
    Scene& scene() const;
    /// The name by which controls and tools know this component; may be empty.
    const std::string& label() const { return label_ ? *label_ : NoLabel; }

    /// A disabled component stops stepping. It still hears of contacts, and its sequences go on.
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    bool enabled() const { return enabled_; }
    /// Enabled, and on an object that is shown.
    bool active() const { return active_; }

    /// Runs the sequence's first step at once. The rest end with the object or the scene.
    void run(Sequence sequence);

    /// Once, before the first step, when first active.
    virtual void start() {}
    virtual void fixedStep(float /*dt*/) { restsIn(Phase::FixedStep); }
    virtual void frame(float /*dt*/) { restsIn(Phase::Frame); }
    virtual void animate(float /*dt*/) { restsIn(Phase::Animation); }
    virtual void lateFrame(float /*dt*/) { restsIn(Phase::LateFrame); }
    /// At once when `active` changes, and right after construction if it begins active.
    virtual void onActiveChanged(bool /*active*/) {}
    /// Once when the scene ends, if the component has started, before anything in the scene is taken
    /// down. Its sequences will not run again.
    virtual void onSceneEnd() {}

    // A collider on this object, or one that belongs to its rigid body, met or left `other`.
    virtual void onTriggerEnter(const Collider& /*other*/) {}
    virtual void onTriggerExit(const Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collider& /*other*/) {}
    virtual void onCollisionExit(const Collider& /*other*/) {}

    // A renderer on this object came into a camera's view, or left the view of all.
    virtual void onVisible() {}
    virtual void onInvisible() {}

private:
    friend class Object;
    friend class Scene;

    /// A callback that is not overridden is not made again.
    void restsIn(Phase phase);
    void refreshActive();

    Object& object_;
    /// Its place among the scene's components.
    std::uint32_t index_ = 0;
    bool enabled_ = true;
    bool active_ = false;
    bool started_ = false;
    bool attached_ = false;
    std::bitset<static_cast<std::size_t>(Phase::Count)> resting_;
    /// Kept apart, since few components have one and a step never reads it: what a derived component
    /// adds then begins in the first cache line.
    std::unique_ptr<const std::string> label_;

    static inline const std::string NoLabel;
};

} // namespace engine
