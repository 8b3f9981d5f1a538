/*
 * Moves agents over a nav mesh whose crowd is stepped by a worker. Each fixed step waits for the
 * crowd's last result, applies it to the objects, passes on obstacles and destinations, and starts
 * the next crowd step. The game's side reaches the mesh through `mesh()`, which waits for the
 * build and the worker, so that the two sides do not touch it at once.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"

namespace engine {

namespace {

/// A destination that has shifted less than this needs no new way. Metres.
constexpr float SameDestination = 0.25f;
constexpr float TurnRate = 7;
/// How long an obstacle must stand still to count. Seconds.
constexpr float SettlingTime = 0.3f;

} // namespace

NavWorld::NavWorld(Scene& /*scene*/) : crowd_([this] { mesh_->step(stepSeconds_); }) {}

NavWorld::~NavWorld() = default;

void NavWorld::build(std::span<const MeshRef> solids) {
    assert(!mesh_ && !building_.valid());
    // The list is copied because the caller's span may be gone before the thread reads it.
    building_ = std::async(std::launch::async, [kept = std::vector(solids.begin(), solids.end())] {
        return std::make_unique<nav::NavMesh>(kept);
    });
}

nav::NavMesh* NavWorld::mesh() {
    // Taking the result leaves the future invalid, so this blocks once for a build and is skipped
    // from then on.
    if (building_.valid()) mesh_ = building_.get();
    crowd_.wait();
    return mesh_.get();
}

bool NavWorld::connected(Vec3 from, Vec3 to, float reach) {
    return mesh() && mesh_->connected(from, to, reach);
}

void NavWorld::afterFixedStep(float dt) {
    // Without an active agent a build under way is left to run, instead of halting the game here.
    if (!mesh_ && std::ranges::none_of(agents_, &NavAgent::active)) return;
    if (!mesh()) return;
    for (NavAgent* agent : agents_) {
        // This may take the agent out of the crowd, hence the second look at `member_` before
        // following.
        if (agent->member_) agent->checkPlace(*mesh_);
        if (agent->member_) agent->follow(*mesh_, dt);
    }
    for (NavObstacle* obstacle : obstacles_) obstacle->update(*mesh_, dt);
    for (NavAgent* agent : agents_)
        if (agent->active()) agent->instruct(*mesh_);
    // Set only while the worker rests, since its step reads this.
    stepSeconds_ = dt;
    crowd_.start();
}

NavAgent::NavAgent(Object& object) : Component(object), world_(object.scene().system<NavWorld>()) {
    world_.agents_.push_back(this);
}

NavAgent::~NavAgent() {
    leaveCrowd();
    std::erase(world_.agents_, this);
}

void NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
}

void NavAgent::onActiveChanged(bool active) {
    if (!active) leaveCrowd();
}

// The destination is kept but `heading_` is not, so an agent that joins again is sent on to the
// same place.
void NavAgent::leaveCrowd() {
    if (member_) world_.mesh()->leave(*member_);
    member_.reset();
    heading_.reset();
    velocity_ = {};
}

void NavAgent::checkPlace(const nav::NavMesh& mesh) {
    // More than 5 cm from where `follow` left it means that other code placed the object. The
    // agent then gives up its place in the crowd and, if active, `instruct` joins it again at the
    // new spot in the same step.
    if (glm::distance(object().position(), leftAt_) > 0.05f || mesh.stranded(*member_)) leaveCrowd();
}

void NavAgent::instruct(nav::NavMesh& mesh) {
    if (!member_) {
        // Stays empty where there is no ground near or the crowd is full; the next step tries
        // again.
        member_ = mesh.join(object().position() - axis::Up * baseOffset);
        leftAt_ = object().position();
    }
    if (!member_) return;

    mesh.setSpeed(*member_, std::max(speed, 0.0f));
    if (!destination_) return;
    // The comparison is with the destination last sent, so small shifts add up: at 0.1 m a step,
    // the third makes 0.3 m and is sent.
    if (heading_ && glm::distance(*heading_, *destination_) < SameDestination && !mesh.aimless(*member_))
        return;
    heading_ = destination_;
    mesh.send(*member_, *destination_);
}

void NavAgent::follow(const nav::NavMesh& mesh, float dt) {
    // Shifted by a new hole or a change of base offset, it hurries over rather than jumping.
    constexpr float Hurry = 3;
    velocity_ = mesh.velocity(*member_);
    const Vec3 way = mesh.position(*member_) + axis::Up * baseOffset - object().position();
    const float reach = (glm::length(velocity_) + Hurry) * dt;
    // At 1.5 m/s and a step of 0.02 s the reach is 0.09 m: a way of 0.03 m is covered whole, one
    // of 0.9 m by a tenth.
    leftAt_ = object().position() + way * (reach / std::max(glm::length(way), reach));
    object().setPosition(leftAt_);
    if (glm::length(velocity_) > 0.15f) object().approachRotation(headingTo(velocity_), TurnRate, dt);
}

NavObstacle::NavObstacle(Object& object, Vec3 size)
    : Component(object), world_(object.scene().system<NavWorld>()), size_(size) {
    world_.obstacles_.push_back(this);
}

NavObstacle::~NavObstacle() {
    if (hole_) world_.mesh()->closeHole(*hole_);
    std::erase(world_.obstacles_, this);
}

void NavObstacle::update(nav::NavMesh& mesh, float dt) {
    const Pose pose = object().pose();
    // The dot's sign is dropped because a quaternion and its negative are the same rotation; 0.99
    // allows a turn of about 16 degrees. `restsAt_` stays put within these limits, so a slow drift
    // counts as movement in the end.
    const bool still = glm::distance(pose.position, restsAt_.position) < 0.2f &&
                       std::abs(glm::dot(pose.rotation, restsAt_.rotation)) > 0.99f;
    if (!still) restsAt_ = pose;
    // Disabling the obstacle zeroes the time as well, which closes its hole below.
    restTime_ = still && active() ? restTime_ + dt : 0;

    if (restTime_ >= SettlingTime && !hole_)
        hole_ = mesh.cutHole(pose.position, size_ * object().scale(), eulerOf(pose.rotation).y);
    else if (restTime_ < SettlingTime && hole_)
        mesh.closeHole(*std::exchange(hole_, std::nullopt));
}

} // namespace engine
