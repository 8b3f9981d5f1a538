#include "scenes/city/player/cameras.h"

#include "scenes/city/layers.h"

namespace scenes {
namespace {

/// The player's root has scale 0.1, and so has all that hangs on it.
constexpr float Tenths = 0.1f;

ViewCamera addView(Object& pack, Object& anchor, Object& eye) {
    Camera& camera = eye.add<Camera>();
    camera.mask = view::Play;
    return {pack, anchor, camera, eye.add<PostEffect>(), eye.add<AmbientOcclusion>()};
}

/// A hidden pack whose camera hangs on its anchor.
ViewCamera addAnchoredView(Scene& scene, const std::string& name) {
    Object& pack = scene.create(name + "Pack");
    pack.hide();
    Object& anchor = pack.child(name + "Anchor");
    return addView(pack, anchor, anchor.child(name));
}

/// The rules give it fixed local places; its parent stretches those to a view over the shoulder.
Object& addFixedTarget(Object& root) {
    Object& base = root.child("FixedBase");
    base.setLocalScale({3, 1, 2.4f});
    return base.child("FixedTarget", {1.5f, 17, -5});
}

game::CameraTargets addTargets(Object& root, Object& footCamera) {
    return {.head = root.child("HeadTarget", {0, 16, -0.5f}),
            .flying = root.child("FlyingTarget", {8, 8.5f, -23}),
            .kiteAtRest = root.child("KiteAtRestTarget", {9, 18, -34}),
            .backing = root.child("BackingTarget", {8, 9, -30}),
            .lookingRound = root.child("LookingRoundTarget", {6, 21, -10}),
            .kiteInVehicle = root.child("KiteInVehicleTarget", {0, 28, -55}),
            .fixed = addFixedTarget(root),
            // A ride begins from the view that the player already has.
            .vehicleAtRest = footCamera.child("VehicleAtRestTarget")};
}

} // namespace

Cameras buildCameras(const Workshop& workshop, const Player& player) {
    Scene& scene = workshop.scene;
    Object& footPack = scene.create("FootCameraPack");
    Object& footAnchor = player.root.child("FootCameraAnchor", {0, 16, -0.5f});
    const ViewCamera foot = addView(footPack, footAnchor, footPack.child("FootCamera"));
    const ViewCamera kite = addAnchoredView(scene, "KiteCamera");
    const ViewCamera vehicle = addAnchoredView(scene, "VehicleCamera");

    Object& rig = scene.create("FreeLook");
    rig.setLocalScale(Tenths);
    Object& follow = rig.child("Follow", {-8, 1, -3});
    auto& freeLook = rig.add<FreeLook>(footAnchor, follow);
    freeLook.yaw = eulerOf(player.root.rotation()).y;
    auto& brain = rig.add<CameraBrain>(foot.camera, freeLook,
                                       std::vector<const Camera*>{&kite.camera, &vehicle.camera});

    Object& wheelPack = scene.create("WheelCameraPack");
    wheelPack.hide();
    // Under the rig, so that left and right are the picture's.
    Object& listener = rig.child("Listener");
    scene.system<AudioWorld>().listener = &listener;

    return {foot,      kite,     vehicle,
            wheelPack, freeLook, brain,
            follow,    listener, addTargets(player.root, foot.camera.object())};
}

} // namespace scenes
