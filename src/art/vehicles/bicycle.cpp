/*
 * Hangs a bicycle's moving parts under a parent and gives them one mesh to move. The objects stand
 * at the points the mesh is modelled around, and the two are tied by part order. Pedals turns the
 * crank, carries both pedals round and passes the angle to the rider; Handlebar turns the fork,
 * and the front wheel with it.
 */
#include "art/vehicles/bicycle.h"

#include "art/people/fit.h"
#include "art/vehicles/bicycle_mesh.h"
#include "art/vehicles/rigid_parts.h"
#include "engine/math/easing.h"

namespace art {

namespace {

using namespace fit::bicycle;

struct BicycleMeshes {
    explicit BicycleMeshes(Library& /*library*/) {}

    MeshRef fine = modelBicycle(true);
    MeshRef coarse = modelBicycle(false);
};

class Pedals : public Animator {
public:
    Pedals(Object& crank, Object& right, Object& left, Animator& rider)
        : Animator(crank), right_(right), left_(left), rider_(rider) {}

    // Before the animation phase, so that the legs never trail the pedals.
    void frame(float dt) override {
        constexpr float Slowest = 110, Range = 400; // Degrees a second.
        // A "Velo" of 0.5, for example, aims at 110 + 400 * 0.5 = 310 degrees a second. Without
        // pedalling the target is 0, so the crank eases to a stop.
        spin_ = approach(spin_, getInt("Pdv") == 1 ? Slowest + Range * getFloat("Velo") : 0, 10, dt);
        angle_ = wrapDegrees(angle_ + spin_ * dt);
        object().setLocalRotation(euler(0, 0, angle_));
        // The pedals hang from the frame, not the crank, so they go round without tilting.
        // Subtracting the same arm puts the left one on the other side and half a turn away.
        const Vec3 arm = euler(angle_, 0, 0) * Vec3(PedalOffset, CrankRadius, 0);
        right_.setLocalPosition(Crank + arm);
        left_.setLocalPosition(Crank - arm);
        rider_.setFloat("Crank", angle_);
    }

private:
    Object& right_;
    Object& left_;
    Animator& rider_;
    float spin_ = 0;
    float angle_ = 0;
};

class Handlebar : public Animator {
public:
    using Animator::Animator;

    void animate(float dt) override {
        object().approachLocalRotation(euler(0, getFloat("GdDir") * FullSteer, 0), 12, dt);
    }
};

} // namespace

BicycleModel addBicycle(Object& parent, Library& library, Animator& rider) {
    Object& pivot = parent.child("WheeliePivot", bicycle::RearHub);
    // Undoes the pivot's offset, so the frame's origin falls back on the parent's while the pivot
    // still turns about the rear hub.
    Object& frame = pivot.child("Frame", -bicycle::RearHub);
    Object& saddle = frame.child("Saddle", SaddleTop);
    saddle.setLocalRotation(euler(-84, 180, 0));
    Object& fork = frame.child("Fork", Stem);
    Object& rearWheel = frame.child("RearWheel", bicycle::RearHub);
    Object& frontWheel = fork.child("FrontWheel", bicycle::FrontHub - Stem);
    Object& axle = frame.child("CrankAxle", Crank);
    // Lays the crank's z along the axle. This turn needs an object of its own, because Pedals
    // overwrites the crank's whole local rotation.
    axle.setLocalRotation(euler(0, 90, 0));
    Object& crank = axle.child("Crank");
    const Vec3 arm{PedalOffset, CrankRadius, 0};
    Object& right = frame.child("RightPedal", Crank + arm);
    Object& left = frame.child("LeftPedal", Crank - arm);

    const auto& meshes = library.kit<BicycleMeshes>();
    auto& renderer = frame.add<MeshRenderer>(
        meshes.fine, makeMaterial({.detail = SurfaceDetail::BumpedAndGlossy, .gloss = 0.5f}));
    renderer.levels = {{18, meshes.coarse}};
    renderer.viewDistance = 90;
    // The order must stay that of BicyclePart, in which modelBicycle closes its parts.
    frame.add<RigidParts>(renderer, std::vector<const Object*>{&frame, &saddle, &fork, &rearWheel,
                                                               &frontWheel, &crank, &right, &left});
    return {.wheeliePivot = pivot,
            .frame = frame,
            .rearWheel = rearWheel,
            .frontWheel = frontWheel,
            .saddle = saddle,
            .crank = crank,
            .pedals = crank.add<Pedals>(right, left, rider),
            .handlebar = fork.add<Handlebar>()};
}

} // namespace art
