/*
 * Assembles the bicycle that the player rides, from the undercarriage up. The model goes on the
 * sprung part, the rules on the root, and the camera's follow point on the heading. The rules need
 * nearly every other piece as a link, so they are added late, and the HUD's buttons are bound to
 * them last.
 */
#include "scenes/city/vehicles/player_bicycle.h"

#include "art/sound/sounds.h"
#include "art/vehicles/bicycle.h"
#include "art/vehicles/trimmings.h"
#include "game/vehicles/bike.h"
#include "scenes/city/layout.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using art::Icon;

// Both wheels are on the centre line, the rear one first. Height is left at zero, so only the
// distance along the frame comes from the model.
RunningGear runningGear() {
    return {.name = "MyBike",
            .mass = 500,
            .wheels{{0, 0, art::bicycle::RearHub.z}, {0, 0, art::bicycle::FrontHub.z}},
            .width = 0.56f,
            .tail = 0.75f,
            .nose = 0.98f,
            .height = 1.6f,
            .bumper = "TrigFrente",
            .approach = "BkTrigEx",
            .wakingZone = "BkScriptOn"};
}

/// The rules give the seat and the camera's follow point fixed local places; their parents make those fit.
Object& addSeat(Object& frame) {
    // The parent's offset undoes the child's, so the seat starts exactly at the frame's origin
    // while its local place is still Riding. Change both together.
    constexpr Vec3 Riding{0, -0.41f, 0.53f};
    return frame.child("SeatBase", -Riding).child("Seat", Riding);
}

Object& addFollowPoint(Object& heading) {
    // Well off to one side, since from dead astern the rider hides the bicycle.
    Object& base = heading.child("FollowBase", {0.35f, -0.3f, -0.7f});
    // The scale stretches the child's offset too. Sideways that gives 0.35 + 0.4 x 1.8 = 1.07, in
    // height -0.3 + 0.8 x 2 = 1.3, and along the bicycle -0.7 - 0.5 x 4.4 = -2.9, which is behind
    // it.
    base.setLocalScale({1.8f, 2, 4.4f});
    return base.child("FollowPoint", {0.4f, 0.8f, -0.5f});
}

// Held controls need both operations, or the bicycle would go on steering or pedalling after
// release. Getting off is a single tap.
void bind(const VehicleHud& hud, game::Bike& bike) {
    hud.accelerate.button.onHold(OP(bike, AcelOn), OP(bike, AcelOff));
    hud.back.button.onHold(OP(bike, BackOn), OP(bike, BackOff));
    hud.right.button.onHold(OP(bike, RightOn), OP(bike, RightOff));
    hud.left.button.onHold(OP(bike, LeftOn), OP(bike, LeftOff));
    hud.wheelie.button.onHold(OP(bike, GrauOn), OP(bike, GrauOff));
    hud.dismount.button.onTap(OP(bike, BikeSai));
}

} // namespace

PlayerBicycle buildBicycle(const City& city, const VehicleHud& hud) {
    const Undercarriage under = buildUndercarriage(city, runningGear(), layout::area(1).bicycle.pose());
    const art::BicycleModel model = art::addBicycle(under.sprung, city.library, city.player.person.animator);
    // Hidden while ridden, so that the player enters it anew on getting off.
    showInMode(city, addBoardingZone(under.root, "BikeEnter", {2.4f, 2, 2.8f}).object(),
               game::PlayerMode::Bike, false);

    AudioSource& freewheel =
        addLoop(model.frame.child("Freewheel", axis::Up), city.kit<art::Sounds>().bicycle);
    freewheel.maxDistance = 20;
    auto& bike = under.root.add<game::Bike>(
        city.game,
        game::Bike::Links{
            .parts =
                partsOf(city, hud, under, {Icon::ArrowUp, Icon::ArrowDown, Icon::ArrowRight, Icon::ArrowLeft},
                        addSeat(model.frame), art::addBoardingRing(under.heading, {0, 0, 0.1f}, 1.15f)),
            .colBk = addBarrier(under.root, {0.2f, 1.1f, 1.7f}),
            .rearWheel = model.rearWheel,
            .frontWheel = model.frontWheel,
            .wheeliePivot = model.wheeliePivot,
            .celin = model.saddle,
            .pePos = model.crank,
            .pdvAnim = model.pedals,
            .guiAnim = model.handlebar,
            .wheelieButton = hud.wheelie.element.object(),
            .aud = freewheel,
            .fx{.hit = city.effects.hit, .crash = city.effects.crash, .debris = city.effects.debris}});
    bind(hud, bike);
    // Hands back the way to mount as an operation, so the caller need not know the bicycle's own
    // rules.
    return {{under.root, bike, OP(bike, BikeEntra)}, {under.heading, addFollowPoint(under.heading)}};
}

} // namespace scenes
