/*
 * Makes the spawners for coins, extra kites and the notice of a closed area. Each spawner is a
 * function that is kept and called later, so it captures what it needs instead of referring to its
 * parameters. The two pick-ups share addPickUp for the object and its trigger, then add their own
 * rules.
 */
#include "scenes/city/goods/pick_ups.h"

#include "art/pick_ups/coin.h"
#include "art/ui/widgets.h"
#include "game/goods/one_shots.h"
#include "game/goods/pick_ups.h"

namespace scenes {
namespace {

// Uses the position of the pose and drops its rotation. The sphere sits 0.9 above that point and
// is filtered to the player's sensor.
Collider& addPickUp(Scene& scene, const char* name, const char* tag, const Pose& pose) {
    constexpr float Radius = 0.3f;
    Object& object = scene.create(name, pose.position);
    object.tag = tag;
    return object.add<SphereCollider>(Radius, Touch::Trigger,
                                      ContactFilter{layer::PickUp, layer::PlayerSensor}, Vec3(0, 0.9f, 0));
}

} // namespace

Spawner coinSpawner(const Workshop& workshop) {
    // The workshop is captured by value, because the parameter may be gone when the spawner runs.
    return [workshop](const Pose& pose) {
        Collider& trigger = addPickUp(workshop.scene, "RandBonus", game::RandBonus::Tag, pose);
        art::addCoin(trigger.object(), workshop.library);
        trigger.object().add<game::RandBonus>(workshop.game, trigger);
    };
}

Spawner extraKiteSpawner(const City& city) {
    // The player's root is held by reference, so the kite is given the player as they are when it
    // spawns.
    return [workshop = Workshop(city), &player = city.player.root](const Pose& pose) {
        Collider& trigger = addPickUp(workshop.scene, "PipExtra", game::PipExtra::Tag, pose);
        trigger.object().add<game::PipExtra>(workshop.game, trigger, player);
    };
}

Spawner lockedNoticeSpawner(const City& city) {
    return [&game = city.game, &w = city.kit<art::Widgets>(),
            &notices = city.hud.layers.notices](const Pose&) {
        // A new notice is built on each call, and Locked sits on the very element that it is
        // given.
        ui::Element& notice = w.patch(notices, art::at({0, 130}, {520, 84}), art::theme::Panel, 32).element();
        w.icon(notice, art::at(ui::anchor::Left, {50, 0}, Vec2(56)), art::Icon::Lock, art::theme::Accent);
        notice.add<game::Locked>(game, notice, w.label(notice, art::at({30, 0}, {420, 70})));
    };
}

} // namespace scenes
