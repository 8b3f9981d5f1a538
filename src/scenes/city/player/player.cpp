/*
 * Assembles the player as one root object with the visible person, the walking capsule and a set
 * of triggers beneath it, and returns references to them all. The root's scale of 0.1 applies to
 * everything under it, so sizes here are ten times their size in metres. The capsule and walker
 * sit on the root and move it, and the sensors follow as children. Other features add their own
 * components to these objects later.
 */
#include "scenes/city/player/player.h"

#include "art/common/mesh_builder.h"
#include "art/hud/screen_art.h"
#include "scenes/city/layers.h"

// Sizes and places under the player's root are in tenths of a metre.

namespace scenes {
namespace {

// A height of 1.75 metres.
constexpr float Height = 17.5f;

// The capsule is centred at half the body's height and is 2 longer, so it reaches 1 past both the
// head and the soles.
Object& addSensor(Object& root, std::string name, float radius, ContactFilter contacts) {
    Object& sensor = root.child(std::move(name));
    sensor.add<CapsuleCollider>(radius, Height + 2, Touch::Trigger, contacts, Vec3(0, Height / 2, 0));
    return sensor;
}

// The height of 5 is just a starting place; the foot's socket is paired with this object when the
// mode controller is built.
Object& addFoot(Object& root, std::string name) {
    Object& foot = root.child(std::move(name), {0, 5, 0});
    foot.add<SphereCollider>(0.3f, Touch::Trigger, filter::Foot);
    return foot;
}

// A square one metre wide, raised 3 centimetres so that it does not flicker against the ground. It
// casts no shadow of its own and starts hidden.
Object& addBlobShadow(const Workshop& workshop, Object& root) {
    constexpr float Reach = 5;
    art::MeshBuilder builder;
    builder.quad({-Reach, 0, -Reach}, {-Reach, 0, Reach}, {Reach, 0, Reach}, {Reach, 0, -Reach});
    Object& shadow = root.child("BlobShadow", {0, 0.3f, 0});
    const MaterialRef material = makeMaterial({.color = withAlpha(color::Black, 0.4f),
                                               .texture = workshop.kit<art::ScreenArt>().spot,
                                               .shading = Shading::Unlit,
                                               .blend = Blend::Alpha});
    shadow.add<MeshRenderer>(builder.finish(), material).castsShadow = false;
    shadow.hide();
    return shadow;
}

} // namespace

Player buildPlayer(const Workshop& workshop, const Pose& start) {
    Object& root = workshop.scene.create("Player");
    root.tag = "Player";
    root.setPose(start);
    // Must match the tenths used for all the sizes below. Changing it resizes the body and its
    // sensors together.
    root.setLocalScale(0.1f);

    Object& stand = root.child("Stand");
    const art::Person person =
        art::addPerson(stand, workshop.library, art::cast::player(), art::Role::Player);
    person.renderer.layers = view::Player;
    auto& capsule = root.add<CharacterCapsule>(2.6f, Height, filter::PlayerBody);
    auto& walker = root.add<Walker>(capsule, person.animator);
    // Starts the view facing the way the player does, instead of toward yaw zero.
    walker.viewYaw = eulerOf(start.rotation).y;

    Object& floor = root.child("FloorSensor");
    Object& wallProbe = root.child("WallProbe", {0, 15, 0});
    // The sensor hangs 0.8 metres behind the probe's pivot, at a height of 1.5 metres. Turning the
    // probe carries it round the player in a circle.
    Object& wallSensor = wallProbe.child("WallSensor", {0, 0, -8});
    wallSensor.add<SphereCollider>(2.0f, Touch::Trigger, filter::WallProbe);

    // The body sensor's radius of 3.5 is wider than the capsule's 2.6, so it can touch things that
    // the capsule is stopped by. The pick-up sensor reaches further still, to 5.
    return {.root = root,
            .stand = stand,
            .person = person,
            .capsule = capsule,
            .walker = walker,
            .input = walker.input,
            .footsteps = floor.add<AudioSource>(),
            .sensor = addSensor(root, "PlayerSensor", 3.5f, filter::PlayerSensor),
            // So flat that a foot is in it only while it is on the ground, ahead of the body.
            .floorSensor = floor.add<BoxCollider>(Vec3(6, 0.6f, 4), Touch::Trigger, filter::FloorSensor),
            .pickUpSensor = addSensor(root, "AuxInv", 5, filter::PlayerSensor),
            .rightFoot = addFoot(root, "PeDir"),
            .leftFoot = addFoot(root, "PeEsq"),
            .wallProbe = wallProbe,
            .wallSensor = wallSensor,
            .blobShadow = addBlobShadow(workshop, root)};
}

} // namespace scenes
