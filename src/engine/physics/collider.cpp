/*
 * Gives objects colliders whose form and measures live in a Proxy that is shared with the
 * simulation. Constructors fill it in, setters report a change through remeasured, and setPresent
 * puts it in or takes it out as the component's active state changes. Round forms also hold links,
 * which let a chain find its point nearest to another collider: against the other's links if it
 * has some, otherwise against its surface pieces.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"

namespace engine {

using physics::Capsule;
using physics::Form;
using physics::Proxy;

namespace {

void makeRound(Proxy& proxy, Form form, float radius, std::size_t links) {
    proxy.form = form;
    proxy.radius = radius;
    proxy.links.resize(links);
    proxy.linksBefore.reserve(links);
}

/// A point of a link, and how far it is from some collider.
struct Approach {
    Vec3 point{};
    float distance = std::numeric_limits<float>::max();

    void consider(Vec3 candidate, float itsDistance) {
        // The strict comparison lets the first of equal candidates win, so the order of links and
        // pieces matters.
        if (itsDistance < distance) *this = {candidate, itsDistance};
    }
};

void approachLinks(const Capsule& link, const Proxy& other, Approach& nearest) {
    for (const Capsule& theirs : other.links) {
        // The ranking uses the distance between axes, with no radius taken off.
        const auto [own, their] = nearestPoints(link, theirs);
        nearest.consider(own, glm::distance(own, their));
    }
}

void approachSurface(const Capsule& link, const Proxy& other, std::vector<physics::Piece>& pieces,
                     Approach& nearest) {
    pieces.clear();
    other.collect(link, pieces);
    for (const physics::Piece& piece : pieces) {
        // If the link runs into the piece, the point is where its sweep from a to b first hits;
        // otherwise it is the one nearest to the middle of the other's box.
        const auto impact = sweep(link, piece);
        const Vec3 point = impact ? glm::mix(link.a, link.b, impact->fraction)
                                  : nearestPoints(link, {other.box.centre, other.box.centre}).first;
        // Touching pieces all count as link.radius: at a radius of 0.1, gaps of 0.02 and -0.3 both
        // become 0.1, so the first one found wins, not the deepest.
        nearest.consider(point, std::max(gapBetween(piece, point).distance, link.radius));
    }
}

} // namespace

Collider::Collider(Object& object, Touch touch, ContactFilter filter)
    : Component(object), simulation_(object.scene().system<PhysicsWorld>().simulation()),
      proxy_(new Proxy{*this, simulation_.nextOrder(), touch, filter}) {}

Collider::~Collider() {
    // The proxy was made with a reference to this collider, so the simulation has to let go of it
    // first.
    simulation_.setPresent(*proxy_, false);
}

bool Collider::isTrigger() const {
    return !proxy_->solid();
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger()) return;
    // The touch changes while the proxy is out of the simulation, and it goes back in only if the
    // collider is active.
    simulation_.setPresent(*proxy_, false);
    proxy_->touch = trigger ? Touch::Trigger : Touch::Solid;
    simulation_.setPresent(*proxy_, active());
}

void Collider::onActiveChanged(bool active) {
    simulation_.setPresent(*proxy_, active);
}

BoxCollider::BoxCollider(Object& object, Vec3 size, Touch touch, ContactFilter filter, Vec3 centre)
    : Collider(object, touch, filter) {
    setSize(size);
    setCentre(centre);
}

Vec3 BoxCollider::size() const {
    return proxy().size;
}

void BoxCollider::setSize(Vec3 size) {
    // exchange returns the old size, so setting an equal one causes no remeasuring.
    if (std::exchange(proxy().size, size) != size) proxy().remeasured();
}

Vec3 BoxCollider::centre() const {
    return proxy().centre;
}

void BoxCollider::setCentre(Vec3 centre) {
    if (std::exchange(proxy().centre, centre) != centre) proxy().remeasured();
}

SphereCollider::SphereCollider(Object& object, float radius, Touch touch, ContactFilter filter, Vec3 centre)
    : Collider(object, touch, filter) {
    makeRound(proxy(), Form::Capsule, radius, 1);
    proxy().centre = centre;
}

CapsuleCollider::CapsuleCollider(Object& object, float radius, float height, Touch touch,
                                 ContactFilter filter, Vec3 centre)
    : Collider(object, touch, filter) {
    makeRound(proxy(), Form::Capsule, radius, 1);
    proxy().height = height;
    proxy().centre = centre;
}

float CapsuleCollider::radius() const {
    return proxy().radius;
}

void CapsuleCollider::setRadius(float radius) {
    if (std::exchange(proxy().radius, radius) != radius) proxy().remeasured();
}

float CapsuleCollider::height() const {
    return proxy().height;
}

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(proxy().height, height) != height) proxy().remeasured();
}

MeshCollider::MeshCollider(Object& object, MeshRef mesh, ContactFilter filter)
    : Collider(object, Touch::Solid, filter) {
    proxy().form = Form::Mesh;
    proxy().mesh = std::move(mesh);
}

ChainCollider::ChainCollider(Object& object, std::vector<Knot> points, float radius, ContactFilter filter)
    : Collider(object, Touch::Trigger, filter) {
    assert(points.size() >= 2);
    // Four points make three links. At least one link is needed, as nearestPointTo reads the last,
    // and the points are counted before they are moved away.
    makeRound(proxy(), Form::Chain, radius, points.size() - 1);
    proxy().points = std::move(points);
}

Vec3 ChainCollider::nearestPointTo(const Collider& other) const {
    const Proxy& theirs = proxyOf(other);
    // The chain's end is the answer if the other collider offers no candidate.
    Approach nearest{proxy().links.back().b};
    for (const Capsule& link : proxy().links) {
        if (theirs.links.empty())
            approachSurface(link, theirs, simulation().scratchPieces(), nearest);
        else
            approachLinks(link, theirs, nearest);
    }
    return nearest.point;
}

} // namespace engine
