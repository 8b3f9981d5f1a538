/*
 * Fills the streets with four cars and twelve pedestrians. Every car is built as a set of links,
 * with its model, driver, colliders and sounds, and one shared component receives all four along
 * with the two loops they drive. Pedestrians instead carry their own rules and each holds the same
 * walking loop. They are made in pairs under group objects, which the caller gets back so that it
 * can hide a pair at a time. Places on the loops are numbered from 1 and converted when read.
 */
#include "scenes/city/traffic/traffic.h"

#include "art/sound/sounds.h"
#include "art/vehicles/car.h"
#include "game/city/carros.h"
#include "game/city/pedestre.h"
#include "game/city/visible_car.h"
#include "game/effects/otz.h"
#include "game/state/tags.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

namespace scenes {
namespace {

using game::Carros;
using game::Pedestre;

// In each filter the first layer is the shape's own and the rest are those it meets. Only this one
// is used for a solid car body; the other car filters are for triggers.
constexpr ContactFilter CarBody{layer::Traffic, layer::Limb | layer::PlayerSensor | layer::Person |
                                                    layer::Vehicle | layer::Probe};
constexpr ContactFilter RunsOver{layer::Traffic, layer::PlayerSensor | layer::Vehicle | layer::Probe};
constexpr ContactFilter HeadOn{layer::Traffic, layer::Vehicle};
constexpr ContactFilter HornZone{layer::Zone, layer::PlayerSensor | layer::Person};
constexpr ContactFilter PedestrianSensor{layer::Person, layer::World | layer::Zone | layer::Vehicle |
                                                            layer::Traffic | layer::Probe};
constexpr ContactFilter PedestrianBody{layer::Person, layer::PlayerBody | layer::Vehicle | layer::Probe};
constexpr ContactFilter ArrivalBox{layer::Zone, layer::Person};

constexpr float Earshot = 45;
constexpr float CarSight = 130;
constexpr float DriverSight = 40;
constexpr float PedestrianSight = 60;
constexpr int GroupCount = 6;
constexpr int PedestriansPerGroup = 2;

// Keeps the order of the spots, which the routes rely on when they name a place by number.
Carros::Loop posesOf(const std::vector<layout::Spot>& spots) {
    Carros::Loop poses;
    for (const layout::Spot& spot : spots) poses.push_back(spot.pose());
    return poses;
}

// Every car sound starts disabled, so nothing is heard until the rules enable it. The horn is made
// with no clip, because its clips are handed over separately in the links.
AudioSource& addCarSound(Object& car, ClipRef clip = {}) {
    auto& source = car.add<AudioSource>(std::move(clip));
    source.maxDistance = Earshot;
    source.disable();
    return source;
}

// The root is at road level, so every box is raised by half the car's height to rest on the
// ground.
void addCarColliders(Object& car, int number) {
    constexpr Vec3 Size = art::car::Size;
    constexpr Vec3 Middle{0, Size.y / 2, 0};
    Object& body = car.child("TrafficBody");
    body.tag = game::tag::Finish;
    body.add<BoxCollider>(Size, Touch::Solid, CarBody, Middle);
    // Centred on the nose and 0.6 deep, the box reaches 0.3 ahead of the car and 0.3 into it. The
    // head-on box below is 0.8 deep, so it reaches 0.4 and meets a vehicle slightly sooner.
    car.child(fmt::format("Car{:02}mov", number), {0, 0, Size.z / 2})
        .add<BoxCollider>(Vec3(Size.x, Size.y, 0.6f), Touch::Trigger, RunsOver, Middle);
    car.child("HitCarF", {0, 0, Size.z / 2})
        .add<BoxCollider>(Vec3(Size.x, Size.y, 0.8f), Touch::Trigger, HeadOn, Middle);
    car.child(fmt::format("ColCar{:02}", number)).add<BoxCollider>(Size, Touch::Trigger, RunsOver, Middle);
}

// Cars 1 to 4 get drivers of kinds 2, 3, 1 and 2, with variants 0 to 3, so the two drivers of kind
// 2 still differ. Driver and glass are drawn only up to 40 metres, well short of the car's 130.
void addDriver(const City& city, const art::CarModel& car, int number) {
    art::addGlass(car, city.library).renderer.viewDistance = DriverSight;
    const art::Person driver =
        art::addPerson(car.chassis.child("Seat", art::car::Seat), city.library,
                       art::cast::pedestrian(number % 3 + 1, number - 1), art::Role::Driver);
    driver.renderer.viewDistance = DriverSight;
    driver.renderer.castsShadow = false;
    driver.body.add<game::Otz>(city.game, driver.animator);
    driver.face.disable();
}

Carros::CarLinks addTrafficCar(const City& city, int number, const Pose& start) {
    Object& car = city.scene.create(fmt::format("Car{:02}", number));
    car.setPose(start);
    addCarColliders(car, number);
    const art::CarModel model = art::addCar(car, city.library, number, art::Glazing::Clear);
    addDriver(city, model, number);
    model.renderer.viewDistance = CarSight;
    // Starts off, and VisibleCar is given it to work with.
    auto& obstacle = car.add<NavObstacle>(art::car::Size);
    obstacle.disable();
    model.root.add<game::VisibleCar>(city.game, obstacle);

    // The horn zone is an object of its own and not a child, so it does not follow the car by
    // itself; the rules receive it as trig. The box is 11 long and centred 7.5 ahead, covering
    // from 2 to 13 metres in front.
    Object& horn = city.scene.create(fmt::format("Car{:02}Trig", number));
    horn.setPose(start);
    horn.add<BoxCollider>(Vec3(3, 3, 11), Touch::Trigger, HornZone, Vec3(0, 1, 7.5f));
    // A box so large that the camera is inside it whenever the car can be heard.
    auto& earshot = car.add<VisibilityProbe>(Bounds::around({}, Vec3(Earshot)));
    earshot.viewDistance = Earshot / 2;
    AudioSource& engine = addCarSound(car, city.kit<art::Sounds>().trafficEngine);
    // Set to loop and to play as soon as it is active, but at no volume, so that enabling it
    // causes no burst of sound.
    engine.loop = engine.playsWhenActive = true;
    engine.volume = 0;
    return {.carT = car,
            .trig = horn,
            .carVejo = model.renderer,
            .somDist = earshot,
            .aud = engine,
            .hornBz = addCarSound(car),
            .carMat = model.renderer.material,
            .roda{model.leftPivot,
                  model.rightPivot,
                  model.chassis,
                  {model.leftWheel, model.rightWheel, model.rearAxle}}};
}

void addCars(const City& city) {
    const Carros::Loop loopA = posesOf(layout::trafficLoopA());
    const Carros::Loop loopB = posesOf(layout::trafficLoopB());
    const auto add = [&](int number) {
        // Routes are listed from 0 and their first places from 1, so car 1 reads entry 0, and a
        // first place of 5 means index 4. The checked access throws if a route names a place
        // beyond its loop.
        const Carros::Route& route = Carros::Routes.at(number - 1);
        return addTrafficCar(city, number, (route.loopA ? loopA : loopB).at(route.first - 1));
    };
    Carros::Links links{.cars{add(1), add(2), add(3), add(4)},
                        .wpA = loopA,
                        .wpB = loopB,
                        .carTex{},
                        .bz = city.kit<art::Sounds>().horns,
                        .player = city.player.root};
    // Raised before use, so the looks run from 1. Look 0 is the one that the player's car is built
    // with.
    int look = 0;
    for (TextureRef& paint : links.carTex) paint = art::carLook(city.library, ++look);
    city.scene.create("Traffic").add<Carros>(city.game, links);
}

// The index gives the kind by its remainder and the variant by its quotient. Index 7 is kind 2,
// variant 2. Twelve pedestrians thus use each pairing of three kinds and four variants once.
void addPedestrian(const City& city, Object& group, int index, int first, const std::vector<Vec3>& loop) {
    constexpr std::array Roles{art::Role::Strider, art::Role::Stroller, art::Role::Elder};
    const int kind = index % 3 + 1;
    const float baseOffset = Pedestre::gaitOf(Pedestre::Kind(kind)).baseOffset;
    // The root floats baseOffset above the pavement for the navigation agent. Taking it off again
    // here, and for the feet below, keeps the body and its shapes at the same height above the
    // ground for every gait.
    const Vec3 middle{0, 0.85f - baseOffset, 0};
    Object& root =
        group.child(fmt::format("Pedestre{:02}", index + 1), loop.at(first - 1) + axis::Up * baseOffset);
    const art::Person person = art::addPerson(root.child("Feet", {0, -baseOffset, 0}), city.library,
                                              art::cast::pedestrian(kind, index / 3), Roles.at(kind - 1));
    auto& probe = root.add<VisibilityProbe>(Bounds::around(middle, Vec3(3)));
    // Person and probe share one distance, so the rules' idea of being seen ends where the drawing
    // does.
    person.renderer.viewDistance = probe.viewDistance = PedestrianSight;
    // It reaches into the pavement, but not from a street up to one.
    root.add<CapsuleCollider>(0.4f, 2.2f, Touch::Trigger, PedestrianSensor, middle);
    Object& body = root.child("PedestrianBody", middle);
    body.tag = game::tag::Bot;
    auto& agent = root.add<NavAgent>();
    agent.baseOffset = baseOffset;
    root.add<Pedestre>(
        city.game,
        Pedestre::Links{
            .pedTip = Pedestre::Kind(kind),
            .dest = first,
            .pedWp = loop,
            .colBox =
                group.child("ArrivalBox").add<BoxCollider>(Vec3(1.4f, 3, 1.4f), Touch::Trigger, ArrivalBox),
            .nav = agent,
            .anim = person.animator,
            .headAnim = person.face,
            .hairFx = person.cloth,
            .opti = probe,
            .bodyCol = body.add<CapsuleCollider>(0.25f, 1.7f, Touch::Solid, PedestrianBody),
            .fx = city.effects.hit});
}

} // namespace

std::vector<std::reference_wrapper<Object>> buildTraffic(const City& city) {
    addCars(city);
    std::vector<Vec3> loop;
    for (const layout::Spot& spot : layout::pedestrianLoop()) loop.push_back(spot.position);
    std::vector<std::reference_wrapper<Object>> groups;
    // The places wrap at 120: index 0 starts at 1, index 1 at 71, index 2 at 21 and index 3 at 91.
    // All twelve differ, and the highest is 111, so the loop needs at least that many spots.
    for (int index = 0; index < GroupCount * PedestriansPerGroup; ++index) {
        // A new group begins at every even index, before the pedestrian that goes into it.
        if (index % PedestriansPerGroup == 0) groups.emplace_back(city.scene.create("Pedestrians"));
        // Seven twelfths of the loop apart, so that the first few groups are spread all round it.
        addPedestrian(city, groups.back(), index, 1 + index * 70 % 120, loop);
    }
    return groups;
}

} // namespace scenes
