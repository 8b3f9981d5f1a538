/*
 * Assembles the car that the player drives, with its nitro, glass, door and sounds. The
 * undercarriage comes first and carries the model, then the zones and obstacles go on the root,
 * and the rules are added once all the pieces they link to exist. The HUD's buttons are bound
 * after that. The result also hands out the paint, the glass and the door zone, so that other code
 * can reach them.
 */
#include "scenes/city/vehicles/player_car.h"

#include "art/sound/sounds.h"
#include "art/ui/theme.h"
#include "art/vehicles/trimmings.h"
#include "engine/nav/nav_agent.h"
#include "game/vehicles/car.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using art::Icon;
namespace car = art::car;

// One wheel of each pair is mirrored across the centre line by the side factor, and its height is
// dropped to zero. The order is front pair, then rear pair, with side -1 first in both.
RunningGear runningGear() {
    const auto tread = [](Vec3 wheel, float side) { return Vec3(wheel.x * side, 0, wheel.z); };
    return {.name = "MyCar",
            .mass = 900,
            .wheels{tread(car::FrontWheel, -1), tread(car::FrontWheel, 1), tread(car::RearWheel, -1),
                    tread(car::RearWheel, 1)},
            .width = car::Size.x,
            .tail = car::Size.z / 2,
            .nose = car::Size.z / 2,
            .height = car::Size.y,
            .bumper = "Bumper",
            .approach = "CarTrigEx",
            .wakingZone = "CarScriptOn"};
}

// The loop is enabled at once, but it sits on the flames' object, so the sound comes and goes as
// the flames are shown and hidden. The gauge's present colour is kept as the held one, so it must
// have its normal colour when this runs.
game::Car::Nitro addNitro(const City& city, const VehicleHud& hud, Object& chassis) {
    Object& flames = art::addNitroFlames(chassis);
    addLoop(flames, city.kit<art::Sounds>().nitro).enable();
    return {.ready = hud.nitroReady.object(),
            .burning = hud.fuelGauge.object(),
            .flames = flames,
            .barGas = hud.fuel,
            .quantNitro = hud.nitroStock,
            .released = art::theme::Bad,
            .held = hud.fuel.color};
}

// The crash source starts with the first clip, and the whole list goes along so that the rules can
// swap in another.
game::Car::Sounds addSounds(const City& city, Object& root) {
    const auto& sounds = city.kit<art::Sounds>();
    auto& crash = root.add<AudioSource>(sounds.crashes[0]);
    crash.maxDistance = 40;
    return {addLoop(root, sounds.engine), crash, sounds.crashes};
}

// The accelerator has a press operation besides its hold pair. Nitro acts on the press alone and
// has no release operation here.
void bind(const VehicleHud& hud, game::Car& car) {
    hud.accelerate.button.onHold(OP(car, AcelOn), OP(car, AcelOff)).onDown(OP(car, GasEx));
    hud.back.button.onHold(OP(car, BackOn), OP(car, BackOff));
    hud.right.button.onHold(OP(car, RightOn), OP(car, RightOff));
    hud.left.button.onHold(OP(car, LeftOn), OP(car, LeftOff));
    hud.nitro.button.onDown(OP(car, NitroOn));
    hud.leaveCar.button.onTap(OP(car, CarSai));
}

} // namespace

PlayerCar buildCar(const City& city, const VehicleHud& hud) {
    const Undercarriage under = buildUndercarriage(city, runningGear(), game::carHome());
    Object& root = under.root;
    // Uses look 0, while the traffic cars are built with 1 to 4.
    const art::CarModel model = art::addCar(under.sprung, city.library, 0, art::Glazing::Clear);
    const art::CarGlass glass = art::addGlass(model, city.library);
    glass.renderer.object().name = "Windscreen";
    BoxCollider& doorZone = addBoardingZone(root, "CarEnter", CarDoorZone);
    doorZone.object().tag = "EnterCar";
    addBarrier(root, car::Size);
    // The car stands in the way of navigation except while it is being driven, when the obstacle
    // is hidden.
    showInMode(city, root.child("Obstacle", axis::Up).add<NavObstacle>(car::Size).object(),
               game::PlayerMode::Car, false);

    // Door and ThrownTo are plain points on the car's left, made here just for the rules. Being
    // children of the root, they turn and move with the car.
    auto& rules = root.add<game::Car>(
        city.game,
        game::Car::Links{
            .parts = partsOf(city, hud, under,
                             {Icon::DoubleUp, Icon::DoubleDown, Icon::ArrowRight, Icon::ArrowLeft},
                             model.chassis.child("Seat", car::Seat), art::addBoardingRing(root, {}, 2.4f)),
            .chassi = model.chassis,
            .wheels{model.leftPivot, model.rightPivot, {model.leftWheel, model.rightWheel, model.rearAxle}},
            .enterCol = doorZone,
            .door = root.child("Door", {-1.3f, 0, 0}),
            .thrownTo = root.child("ThrownTo", {-1.5f, 0.5f, 0.6f}),
            .walls = layer::World,
            .vidro = glass.renderer,
            .texVidro = glass.cracked,
            .groundControls = hud.carOnGround.object(),
            .leaveButton = hud.leaveCar.element.object(),
            .camVeic = city.cameras.vehicle.camera,
            .nitro = addNitro(city, hud, model.chassis),
            .sounds = addSounds(city, root),
            .fx{.crash = city.effects.crash, .hit = city.effects.hit, .debris = city.effects.debris}});
    bind(hud, rules);

    // The two offsets add up to 2.1 above and 5.9 behind the heading. With no sideways part, the
    // camera's point is straight astern, unlike the bicycle's.
    Object& followPoint =
        under.heading.child("FollowBase", {0, -0.1f, -0.9f}).child("FollowPoint", {0, 2.2f, -5});
    return {{root, rules, OP(rules, CarEntra)},
            {under.heading, followPoint},
            model.renderer.material,
            glass,
            doorZone.object()};
}

} // namespace scenes
