/*
 * Puts together the two vehicles that the player can use, the parked cars, the vehicle camera and
 * the development keys. buildVehicles runs in a fixed order: the HUD first, since the vehicles
 * take its buttons, then both vehicles, since the camera and the parking need links to them.
 * buildParking gathers the cars, the poses to put them at and the triggers into one set of links
 * for Respveic, and returns the respawn trigger.
 */
#include "scenes/city/vehicles/vehicles.h"

#include "engine/nav/nav_agent.h"
#include "engine/scene/follower.h"
#include "game/state/tags.h"
#include "game/vehicles/pc_joy_vehicles.h"
#include "game/vehicles/respveic.h"
#include "scenes/city/layout.h"
#include "scenes/city/vehicles/player_bicycle.h"
#include "scenes/city/vehicles/player_car.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using game::Respveic;

// A parked car has no separate barrier, so its box meets PlayerBody itself. Probe is there for the
// vehicles' feelers, which look for the Vehicle layer.
constexpr ContactFilter Parked{layer::Vehicle,
                               layer::PlayerBody | layer::Vehicle | layer::Probe | layer::Limb};
// Vehicle is left out, so the probe does not touch the one being driven.
constexpr ContactFilter CameraProbe{layer::Probe, layer::World | layer::Traffic | layer::Person};

struct ParkedCar {
    Respveic::Shell shell;
    Collider& solid;
    Object& doorZone;
};

ParkedCar addParkedCar(const City& city, std::string name, int look, std::string doorZone) {
    Object& root = city.scene.create(std::move(name));
    root.tag = game::tag::Cenario;
    root.hide();
    root.add<NavObstacle>(art::car::Size);
    return {{&root, art::addCar(root, city.library, look).renderer.material},
            root.add<BoxCollider>(art::car::Size, Touch::Solid, Parked, axis::Up * art::car::Size.y / 2.0f),
            addBoardingZone(root, std::move(doorZone), CarDoorZone).object()};
}

Object& buildParking(const City& city, const PlayerBicycle& bicycle, const PlayerCar& car) {
    const ParkedCar clone = addParkedCar(city, "MyCarClone", 0, "CloneCarEnter");
    Object& respawnTrigger = addZone(city.scene.create("Respawn"), "RespTrig", Vec3(2)).object();
    Respveic::Links links{.car{&car.vehicle.body, car.look},
                          .carClone = clone.shell,
                          .bike = bicycle.vehicle.body,
                          .respTrig = respawnTrigger,
                          .carMono = car.vehicle.rules,
                          .vidro = car.glass.renderer,
                          .texVidro = car.glass.whole,
                          .cloneSolid = clone.solid,
                          .cloneEnter = clone.doorZone,
                          .carEnter = car.doorZone};
    // Look 0 is the clone's. Parked car k takes look k and slot k - 1, so ParkedCar01 has look 1
    // and lies in parked[0].
    for (int k = 1; k <= Respveic::ParkedCount; ++k)
        links.parked[k - 1] =
            addParkedCar(city, fmt::format("ParkedCar{:02}", k), k, fmt::format("EnterCar{:02}", k)).shell;
    // Writes one pose for each parking spot, so crp must have at least as many places as
    // ParkingSpots.
    std::ranges::transform(layout::ParkingSpots, links.crp.begin(), &layout::Spot::pose);
    // Area 0 is filled too, which makes AreaCount + 1 entries and lets an area's number serve as
    // the index.
    for (int area = 0; area <= layout::AreaCount; ++area)
        links.mybkResp[area] = layout::area(area).bicycle.pose();
    // The door zones and the respawn trigger meet just the player's sensors, so the rules that
    // answer them sit there.
    city.player.sensor.add<Respveic>(city.game, links);
    return respawnTrigger;
}

void buildCamera(const City& city, const VehicleHud& hud, const PlayerBicycle& bicycle,
                 const PlayerCar& car) {
    const ViewCamera& view = city.cameras.vehicle;
    Object& pivot = view.anchor.child("VehicleCameraPivot");
    view.camera.object().dockTo(pivot);

    // It follows rather than hangs on the camera, which would make its contacts a vehicle's own.
    Object& probe = city.scene.create("VehicleCameraProbe");
    probe.add<Follower>(pivot);
    probe.add<SphereCollider>(0.1f, Touch::Trigger, CameraProbe, Vec3(0, 0, 0.2f));
    auto& camera =
        probe.add<game::CamVeic>(city.game, game::CamVeic::Links{.pack = view.pack,
                                                                 .camB = view.anchor,
                                                                 .camT = pivot,
                                                                 .colT = probe,
                                                                 .joy = city.hud.sticks.vehicleLook.handle,
                                                                 .bike = bicycle.cameraMount,
                                                                 .car = car.cameraMount,
                                                                 .anim = city.player.person.animator,
                                                                 .gasImg = hud.fuel,
                                                                 .ng = hud.fuelSpark});
    hud.camera.button.onTap(OP(camera, TrocaCam));
}

} // namespace

// The hud, bicycle and car here are locals that end with this function. Links may copy the
// references in them, but must not point at the structs themselves.
Vehicles buildVehicles(const City& city) {
    const VehicleHud hud = buildVehicleHud(city);
    const PlayerBicycle bicycle = buildBicycle(city, hud);
    const PlayerCar car = buildCar(city, hud);
    buildCamera(city, hud, bicycle, car);
    const game::PcJoyVehicles::Links keys{hud.shared(), hud.wheelie.element.object(), hud.speed};
    city.scene.create("VehicleKeys")
        .add<game::PcJoyVehicles>(city.game, keys)
        .setEnabled(city.game.developmentRun);
    return {bicycle.vehicle, car.vehicle, buildParking(city, bicycle, car)};
}

} // namespace scenes
