#pragma once

#include "engine/base/index_set.h"
#include "engine/base/refs.h"
#include "engine/base/type_key.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"

#include <string_view>

namespace engine {

/// What serves a whole scene, such as its physics. Made on first use by `Scene::system`, and destroyed
/// after the last component.
class System {
public:
    virtual ~System() = default;
    /// In every fixed step, after the components' own.
    virtual void afterFixedStep(float /*dt*/) {}
    /// In every frame, after the late callbacks.
    virtual void afterFrame(float /*dt*/) {}
};

/// Owns objects and their components, and runs them frame by frame.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Clock clock;
    /// In pixels. Screen points count from the bottom left, y up.
    IVec2 screenSize{1280, 720};

    /// Makes a new root object.
    Object& create(std::string name, Vec3 position = {});
    /// The first object made with that name, shown or not.
    Object* findObject(std::string_view name) const;
    /// The first component made with that label.
    Component* findComponent(std::string_view label) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    template <class T>
    T& system() {
        for (const auto& [key, existing] : systems_)
            if (key == typeKey<T>()) return static_cast<T&>(*existing);
        auto made = std::make_unique<T>(*this);
        return static_cast<T&>(*systems_.emplace_back(typeKey<T>(), std::move(made)).second);
    }

    /// Fixed steps (callbacks, then physics and contacts), frame callbacks, due sequences, animation,
    /// late callbacks and visibility.
    void runFrame(float realSeconds);

private:
    friend class Component;
    friend class Object;

    struct Waiting {
        Sequence sequence;
        Object* owner;
        double due;
    };

    void adopt(Component* component);
    /// Notes in which phases the component has work now.
    void schedule(const Component& component);
    void startPending();
    void runPhase(Phase phase, void (Component::*callback)(float), float dt);
    void advance(Object& owner, Sequence sequence);
    void resumeDueSequences();
    void removeDestroyed();

    std::vector<std::pair<TypeKey, std::unique_ptr<System>>> systems_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> unstarted_;
    /// Of `components_`, most of which lie on hidden pages or have nothing to do in a given phase.
    EnumArray<Phase, IndexSet> stepping_;
    std::vector<Waiting> waiting_;
    std::vector<Waiting> resuming_;
    bool startsPending_ = false;
    bool removalsPending_ = false;
};

} // namespace engine
