#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A node of the scene graph: a name, a tag, a transform, children and components. The scene owns it.
/// Aligned to a cache line, so that what a frame reads of it takes as few lines as it can.
class alignas(64) Object {
public:
    Object(Scene& scene, std::string name) : scene_(scene), name(std::move(name)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// How much of an object to fetch ahead for reading its place: its first three cache lines.
    static constexpr std::size_t HotBytes = 192;

    Scene& scene() const { return scene_; }

    // The tree.

    /// Makes a new object under this one.
    Object& child(std::string childName, Vec3 localPosition = {});
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Makes room for this many children, so that handing things over to the object in play allocates
    /// nothing.
    void reserveChildren(std::size_t count) { children_.reserve(count); }
    /// Keeps the world pose and size. Null makes the object a root.
    void setParent(Object* parent);
    /// Hangs the object exactly on `parent`, unturned, at its own local scale.
    void dockTo(Object& parent);
    /// Hides the object now and removes it, with all under it, at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }

    /// A hidden object and all under it are not stepped, drawn, heard or touched.
    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    /// Whether this object and all above it are switched on.
    bool shown() const { return shown_; }
    /// This object's own switch, whatever its parents' are.
    bool shownSelf() const { return shownSelf_; }

    // Components.

    /// Makes a `T(object, args...)` that lives as long as this object.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(*this, std::forward<Args>(args)...);
        adopt(component);
        return *component;
    }

    template <class T>
    T* find() const {
        for (Component* component : components_)
            if (auto* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    const std::vector<Component*>& components() const { return components_; }

    // The transform, relative to the parent.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    Vec3 localEuler() const { return eulerOf(local_.rotation); }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalPose(const Pose& pose);
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    // The transform in the world.

    const Mat4& matrix() const { return world().matrix; }
    Vec3 position() const { return Vec3(world().matrix[3]); }
    Quat rotation() const { return world().rotation; }
    Pose pose() const { return {position(), rotation()}; }
    /// The length of each of the object's axes.
    Vec3 scale() const;
    Vec3 forward() const { return rotation() * axis::Forward; }
    Vec3 right() const { return rotation() * axis::Right; }
    Vec3 up() const { return rotation() * axis::Up; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setPose(const Pose& pose);
    /// Goes up whenever the world transform may have changed, so that caches know when to refresh.
    std::uint32_t revision() const {
        if (worldStale_) refreshWorld();
        return revision_;
    }

    /// Moves along the object's own axes, in world units whatever its scale.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    /// Turns by Euler angles in the object's own frame.
    void rotate(float pitch, float yaw, float roll);
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }

    // One step of the linear approach (see easing.h) on a part of the transform.

    void approachPosition(Vec3 target, float rate, float dt);
    void approachRotation(Quat target, float rate, float dt);
    void approachLocalPosition(Vec3 target, float rate, float dt);
    void approachLocalRotation(Quat target, float rate, float dt);
    void approachLocalScale(Vec3 target, float rate, float dt);
    void approachLookAt(Vec3 target, float rate, float dt);

    // The transform on screen: what moved in the last fixed step is drawn part of the way there.

    const Mat4& drawnMatrix() const;
    Vec3 drawnPosition() const { return Vec3(drawnMatrix()[3]); }
    Pose drawnPose() const;
    /// After a jump in a fixed step: draws the object where it is, not on its way.
    void snap();

private:
    friend class Scene;

    struct Local {
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{1};
    };
    struct World {
        Mat4 matrix{1};
        Quat rotation{};
    };
    static constexpr std::uint64_t Never = ~std::uint64_t{0};

    const World& world() const {
        if (worldStale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void markStale();
    template <class T>
    void write(T Local::*part, const T& value);
    Local drawnLocal() const;
    void link(Object* parent);
    void adopt(Component* component);
    void refreshShown();
    void markDestroyed();

    // What a frame reads of nearly every object comes first: the first line is all that marking a tree
    // stale reads, and the first `HotBytes` are all that refreshing the world transform does.
    mutable bool worldStale_ = true;
    bool shownSelf_ = true;
    bool shown_ = true;
    bool destroyed_ = false;
    mutable std::uint32_t revision_ = 0;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::uint64_t movedInStep_ = Never;
    Scene& scene_;
    mutable std::uint32_t drawnRevision_ = 0;
    alignas(64) mutable World world_;
    Local local_;
    mutable std::uint64_t drawnAt_ = Never;
    mutable Mat4 drawn_{1};

    /// `local_` as it was before the fixed step numbered `movedInStep_`.
    Local before_;
    std::vector<Component*> components_;

public:
    // Last, since a frame seldom reads them.
    std::string name;
    std::string tag;
};

/// Puts a new copy of something, such as an effect or a pick-up, into the scene.
using Spawner = std::function<void(const Pose&)>;

} // namespace engine
