/*
 * Builds the driving controls on the HUD's vehicle layer and returns references to them. What both
 * vehicles use, such as the steering and camera buttons, hangs directly on the layer; what belongs
 * to one of them hangs in its group, which showInMode ties to a player mode. The code that builds
 * the vehicles and their camera takes the result, and shared() passes on the four driving buttons.
 */
#include "scenes/city/vehicles/vehicle_hud.h"

#include "art/ui/widgets.h"

namespace scenes {
namespace {

using art::Icon;
using game::PlayerMode;
namespace anchor = ui::anchor;
namespace theme = art::theme;

// The wheelie button, the nitro button and the nitro glow share this place. The first is in the
// bicycle's group and the others in the car's, so the two vehicles' tricks do not compete for the
// corner.
constexpr ui::Layout TrickPlace = art::at(anchor::BottomRight, {-112, 318}, Vec2(112));
constexpr ui::Layout LeavePlace = art::at(anchor::TopRight, {-62, -166}, Vec2(96));
constexpr Color NitroBlue = rgb(0x29B6F6);

ui::Element& addGroup(const City& city, const char* name, PlayerMode mode) {
    ui::Element& group = city.hud.layers.vehicle.child(name);
    showInMode(city, group.object(), mode);
    return group;
}

} // namespace

// Both lists run accelerate, back, right, left, so that a button and its icon have the same index.
// Change one order and the other must follow.
game::DriveButtons VehicleHud::shared() const {
    return {.btn{accelerate.element.object(), back.element.object(), right.element.object(),
                 left.element.object()},
            .img{accelerate.icon, back.icon, right.icon, left.icon}};
}

VehicleHud buildVehicleHud(const City& city) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& layer = city.hud.layers.vehicle;
    ui::Element& bicycle = addGroup(city, "Bicycle", PlayerMode::Bike);
    ui::Element& car = addGroup(city, "CarButtons", PlayerMode::Car);
    ui::Element& carOnGround = car.child("OnGround");
    const auto hold = [&](Vec2 corner, Vec2 position, float size, Icon icon, Color color = theme::Glass) {
        return widgets.holdButton(layer, art::at(corner, position, Vec2(size)), icon, color);
    };

    // The glow is scaled from 112 to about 190 units, so it stands out some 39 units beyond the
    // button on each side.
    ui::Element& nitroReady =
        widgets.picture(carOnGround, TrickPlace, widgets.sprites.glow, NitroBlue).element();
    nitroReady.setScale(1.7f);
    const auto nitro = widgets.roundButton(carOnGround, TrickPlace, Icon::Fire, NitroBlue);
    const auto wheelie = widgets.holdButton(bicycle, TrickPlace, Icon::Bike);
    wheelie.icon.element().setAngle(32);
    const auto gauge = widgets.progressBar(car, art::at(anchor::Bottom, {0, 44}, {340, 28}), NitroBlue);
    widgets.icon(gauge.element, art::at(anchor::Left, {-26, 4}, Vec2(46)), Icon::Fire);

    return {
        .accelerate = hold(anchor::BottomRight, {-112, 140}, 164, Icon::Up, theme::Accent),
        .back = hold(anchor::BottomRight, {-282, 96}, 124, Icon::Down),
        .right = hold(anchor::BottomLeft, {272, 116}, 144, Icon::Right),
        .left = hold(anchor::BottomLeft, {108, 116}, 144, Icon::Left),
        .wheelie = wheelie,
        .dismount = widgets.roundButton(bicycle, LeavePlace, Icon::Walk),
        .nitro = nitro,
        .leaveCar = widgets.roundButton(car, LeavePlace, Icon::Exit),
        .camera = widgets.roundButton(layer, art::at(anchor::TopRight, {-148, -54}, Vec2(82)), Icon::Camera),
        .carOnGround = carOnGround,
        .nitroReady = nitroReady,
        .nitroStock = widgets.label(nitro.element, art::at(anchor::Bottom, {0, -4}, {110, 36})),
        .fuelGauge = gauge.element,
        .fuel = gauge.bar,
        .fuelSpark =
            widgets.icon(gauge.bar.element(), art::at(anchor::Right, {}, Vec2(52)), Icon::Star, rgb(0xFFF3B0))
                .element(),
        .speed = widgets.label(layer, art::at(anchor::Bottom, {0, 96}, {160, 52}), {}, theme::Title),
    };
}

} // namespace scenes
