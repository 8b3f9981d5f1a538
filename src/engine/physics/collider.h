#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/polyline.h"

namespace engine {

namespace physics {
struct Proxy;
class Simulation;
} // namespace physics

/// A set of contact layers, a bit each.
using ContactMask = std::uint32_t;
constexpr ContactMask AllLayers = ~ContactMask{0};

enum class Touch { Solid, Trigger };

/// Two colliders can meet only if each one's `layer` is in the other's `meets`.
struct ContactFilter {
    ContactMask layer = 1;
    ContactMask meets = AllLayers;
};

/// A shape that moves and scales with its object. Triggers meet solids and other triggers, however
/// either was moved. Both sides hear of an entry and an exit, on the collider's object and on the object
/// of the rigid body it belongs to. One that is switched off or hidden drops its contacts silently, and
/// enters anew when it comes back.
class Collider : public Component {
public:
    ~Collider() override;

    /// Whether the collider's object has that name.
    bool named(std::string_view name) const { return object().name == name; }
    /// Whether the collider's object has that tag.
    bool tagged(std::string_view tag) const { return object().tag == tag; }

    bool isTrigger() const;
    void setTrigger(bool trigger);

    void onActiveChanged(bool active) override;

protected:
    Collider(Object& object, Touch touch, ContactFilter filter);

    physics::Simulation& simulation() const { return simulation_; }
    physics::Proxy& proxy() const { return *proxy_; }
    static physics::Proxy& proxyOf(const Collider& other) { return *other.proxy_; }

private:
    physics::Simulation& simulation_;
    std::unique_ptr<physics::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    BoxCollider(Object& object, Vec3 size, Touch touch, ContactFilter filter = {}, Vec3 centre = {});

    Vec3 size() const;
    void setSize(Vec3 size);
    Vec3 centre() const;
    void setCentre(Vec3 centre);
};

class SphereCollider : public Collider {
public:
    SphereCollider(Object& object, float radius, Touch touch, ContactFilter filter = {}, Vec3 centre = {});
};

/// Stands along its object's y; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Object& object, float radius, float height, Touch touch, ContactFilter filter = {},
                    Vec3 centre = {});

    float radius() const;
    void setRadius(float radius);
    float height() const;
    void setHeight(float height);
};

/// Solid triangles that never move, such as all the walls of a district. It has no inside.
class MeshCollider : public Collider {
public:
    MeshCollider(Object& object, MeshRef mesh, ContactFilter filter = {});
};

/// A trigger like a rope: capsules from each of some knots to the next. However many of its links
/// touch something, that is one contact; and two chains never pass through each other unseen.
class ChainCollider : public Collider {
public:
    /// The radius is in metres, whatever the objects' scale.
    ChainCollider(Object& object, std::vector<Knot> points, float radius, ContactFilter filter = {});

    /// Against solids the rope is this thin instead.
    float radiusAgainstSolids = 0.02f;

    /// During a contact callback: the point of this chain that is nearest to the other collider.
    Vec3 nearestPointTo(const Collider& other) const;
};

} // namespace engine
