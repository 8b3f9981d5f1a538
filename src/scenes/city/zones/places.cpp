/*
 * Makes the trigger zones of the areas and limits, the shop with its counter and door, the stall,
 * the save points and wardrobes, and the birds and lights that respond to the player. The zones
 * are named children with trigger colliders. What they switch is gathered by bringToLife into the
 * links of one PisoScenery on the player's floor sensor. The counter, the stall and the area marks
 * go back to the caller in Places, from which buildZones hands them to SaveAreas, so this must run
 * first.
 */
#include "scenes/city/zones/places.h"

#include "art/district/district.h"
#include "art/district/markers.h"
#include "art/district/motion.h"
#include "art/district/props.h"
#include "art/district/shapes.h"
#include "engine/render/light.h"
#include "game/city/piso_scenery.h"
#include "game/effects/otz.h"
#include "game/state/tags.h"
#include "scenes/city/zones/zone.h"

#include <fmt/format.h>

namespace scenes {
namespace {

using game::PisoScenery;

constexpr float MarkerSight = 45;
// A plot's y is the world's z. The door is in the middle of the edge with the least z, so adding
// to z leads into the shop.
constexpr Vec3 ShopDoor = art::lift({layout::Shop.centre().x, layout::Shop.min.y}, layout::PavementLevel);
constexpr Vec3 ShopMiddle = art::lift(layout::Shop.centre(), layout::PavementLevel);

// Several plots may share a name and so make up one area. The first two called A01 overlap where y
// runs from 40 to 54: a player at x 120 walking up y enters the one before leaving the other.
struct NamedPlot {
    const char* name;
    layout::Plot plot;
};

/// Entering an area moves the rivals, so a spot that one area borrows from its neighbour lies in no zone:
/// otherwise its rival would vanish as the player walked up. The last three are the ways into the park,
/// where no cars are parked.
constexpr NamedPlot AreaZones[]{
    {"A01", {{110, 40}, {146, 80}}},   {"A01", {{0, 0}, {174, 54}}},      {"A01", {{101, 68}, {156, 102}}},
    {"A02", {{177, 96}, {222, 164}}},  {"A02", {{183, 0}, {256, 164}}},   {"A02", {{165, 112}, {177, 145}}},
    {"A03", {{0, 96}, {79, 164}}},     {"A03", {{79, 111}, {92, 145}}},   {"A04", {{108, 165}, {148, 201}}},
    {"A04", {{101, 172}, {156, 201}}}, {"A04", {{0, 201}, {256, 256}}},   {"A05", {{108, 168}, {148, 171}}},
    {"A06", {{104, 172}, {107, 218}}}, {"A07", {{149, 172}, {152, 218}}},
};

void addAreasAndLimits(Object& root) {
    for (const NamedPlot& zone : AreaZones) addPlotZone(root, zone.name, zone.plot);
    // Raised before use, so the first limit becomes LmtTrig01. buildZones lists the ways back in
    // the same order, starting at Limits.at(0).
    int number = 0;
    for (const layout::Limit& limit : layout::Limits)
        addPlotZone(root, fmt::format("LmtTrig{:02}", ++number), limit.strip);
}

/// A ring to step into, under a turning badge that says what for.
Object& addMarkedSpot(const City& city, Object& spot, art::Icon icon, Color colour, float badgeHeight) {
    art::addGroundRing(spot, 0.9f, colour).viewDistance = MarkerSight;
    MeshRenderer& badge = art::addBadge(spot, city.library, icon, colour);
    badge.viewDistance = MarkerSight;
    badge.object().setLocalPosition({0, badgeHeight, 0});
    badge.object().setLocalScale(0.7f);
    badge.object().add<art::Spin>(70.0f);
    return spot;
}

// The tags land on the zones' own objects, because addMarkedSpot returns the spot it was given and
// not the badge. The save point lies half a metre along its pose's local z; multiplying by the
// pose makes that offset turn with it.
Object& addAreaMarks(const City& city, Object& root, const layout::Area& area) {
    Object& marks = root.child("AreaMarks");
    Object& savePoint = addRoundZone(marks, "SavePoint", area.savePoint.pose() * Vec3(0, 0, 0.5f), 1.1f);
    addMarkedSpot(city, savePoint, art::Icon::Save, rgb(0x19B8D8), 3).tag = "Pipa";
    Object& wardrobe = addRoundZone(marks, "ClothesRail", area.wardrobe.position, 1.1f);
    addMarkedSpot(city, wardrobe, art::Icon::Hanger, rgb(0xE9559B), 3.5f).tag = "Respawn";
    return marks;
}

Light& addLamp(Object& parent, Vec3 position, float range) {
    Light& lamp = parent.child("Lamp", position).add<Light>(Light::Kind::Lamp);
    lamp.color = rgb(0xFFE6B8);
    lamp.range = range;
    return lamp;
}

art::Person addAttendant(const City& city, Object& parent, int index, float x) {
    const art::Person person = art::addPerson(parent.child("Attendant", {x, 0, 0}), city.library,
                                              art::cast::attendant(index), art::Role::Attendant);
    person.renderer.viewDistance = MarkerSight;
    person.body.add<game::Otz>(city.game, person.animator);
    return person;
}

// Starts hidden and is given no position here: SaveAreas receives it along with a pose for each
// area. The solid box is 1 high and centred at 0.5, so it stands on the ground; the upper box
// spans heights 2.275 to 3.025.
Object& addStall(const City& city, Object& root) {
    Object& stall = art::addProp(root, city.library, art::modelKiteStall);
    stall.name = "Barraca";
    stall.tag = game::tag::Cenario;
    stall.add<BoxCollider>(Vec3(3.5f, 1, 2.2f), Touch::Solid, filter::World, Vec3(0, 0.5f, -0.75f));
    // Its awnings and its board, which stop nothing, but which the view keeps out of.
    stall.add<BoxCollider>(Vec3(4, 0.75f, 3), Touch::Solid, filter::ViewOnly, Vec3(0, 2.65f, -0.8f));
    stall.hide();
    return stall;
}

/// Opens while `opener` is shown, and for the companion.
Animator& addDoor(const City& city, Object& root, const Object& opener) {
    // Trigger, animator and both leaves share this object, 0.32 inside the shop's edge, so moving
    // it moves the whole door.
    Object& door = addRoundZone(root, "DoorOp01", ShopDoor + Vec3(0, 0, 0.32f), 2.5f, filter::Zone);
    auto& animator = door.add<Animator>();
    const auto leaves = Refs<Object, 2>::from(
        [&](int) -> Object& { return art::addProp(door, city.library, art::modelShopDoor); });
    door.add<art::SlidingDoor>(leaves, animator, opener);
    return animator;
}

// The model is centred on its circle, so spinning it carries the birds round. Spin takes degrees:
// at radius 20 a speed of 6 gives 6 / 20 = 0.3 radians, about 17 degrees. Dividing by the radius
// keeps birds on small and large circles equally fast, and needs a radius above 0.
Object& addFlock(const City& city, Object& root, Vec3 centre, const art::Birds& birds) {
    constexpr float Speed = 6;
    Object& flock =
        art::addProp(root, city.library, [&](art::Site& site) { art::modelFlyingBirds(site, birds); });
    flock.setLocalPosition(centre);
    flock.add<art::Spin>(glm::degrees(Speed / birds.radius));
    flock.find<MeshRenderer>()->castsShadow = false;
    return flock;
}

/// Birds on the ground, which take to the air while the player is among them.
PisoScenery::Swap addShyBirds(const City& city, Object& root, const char* zone, Vec3 place,
                              art::Birds birds) {
    addRoundZone(root, zone, place, birds.radius + 3);
    Object& standing =
        art::addProp(root, city.library, [&](art::Site& site) { art::modelStandingBirds(site, birds); });
    standing.setLocalPosition(place);
    // Widened only after the zone and the standing birds have used the old radius: 2.2 gives a
    // zone of 5.2 and a flying circle of 6.2. The argument is a copy, so the caller's birds keep
    // their own.
    birds.radius += 4;
    return {standing, addFlock(city, root, place + axis::Up * 3.2f, birds)};
}

Numbered<Object, 4> addShopDecorations(const City& city, Object& root) {
    addRoundZone(root, "LjDecoTrig", ShopMiddle, 12);
    return Numbered<Object, 4>::from([&](int number) -> Object& {
        Object& mobile = art::addProp(root, city.library, art::modelKiteMobile);
        // Numbers run from 1 to 4 and fill the corners of a rectangle: odd ones hang at x -2.8 and
        // even ones at 2.8, while 1 and 2 are at z -2 and 3 and 4 at z 1.
        mobile.setLocalPosition(ShopMiddle + Vec3(number % 2 ? -2.8f : 2.8f, 3.7f, number > 2 ? 1 : -2));
        // Gives 19, 24, 29 and 34, so no two mobiles turn in step.
        mobile.add<art::Spin>(14.0f + 5 * float(number));
        mobile.find<MeshRenderer>()->castsShadow = false;
        return mobile;
    });
}

Object& addBandstandLights(const City& city, Object& root) {
    constexpr Vec3 Middle = art::lift(layout::Bandstand, layout::PavementLevel);
    addRoundZone(root, "ZTe02", Middle, 9);
    Object& lights = art::addProp(root, city.library, art::modelFairyLights);
    lights.setLocalPosition(Middle);
    lights.find<MeshRenderer>()->material->shading = Shading::Unlit;
    // A child of the fairy lights, so hiding or showing them takes the lamp along.
    addLamp(lights, {0, 2.8f, 0}, 6);
    return lights;
}

// The order inside the links follows the numbers in the zone names: ZT01 belongs to the first pair
// of birds and ZT02 to the second, ZTe01 to the door opener and ZTe02 to the bandstand. Keep both
// in step when adding one.
void bringToLife(const City& city, Object& root, Object& counter, Object& doorOpener) {
    constexpr art::Birds Pigeons{rgb(0x9AA2B8), 0.3f, 0, 9, 2.2f};
    constexpr art::Birds Egrets{color::White, 0.6f, 0.7f, 4, 2.5f};
    constexpr art::Birds Swifts{rgb(0x30344A), 0.45f, 0, 7, 20};
    const art::Person keeper = addAttendant(city, counter, 0, -0.5f);
    const art::Person helper = addAttendant(city, counter, 1, 0.8f);
    addRoundZone(counter, "TrigAtend", {}, 20);
    // It takes in the whole shop and the street before it, or the door would shut between the camera and
    // the player.
    addRoundZone(root, "ZTe01", ShopDoor + axis::Forward * 1.5f, 6.5f);
    const auto skies = Numbered<Object, game::AreaCount>::from([&](int area) -> Object& {
        return addFlock(city, root, layout::area(area).ground.position + Vec3(0, 17, 22), Swifts);
    });
    city.player.floorSensor.object().add<PisoScenery>(
        city.game, PisoScenery::Links{
                       .atendAnim{keeper.animator, keeper.face, helper.animator, helper.face},
                       .hairFx = keeper.cloth,
                       .exDeco = addShopDecorations(city, root),
                       .transi = skies,
                       .zonaTroca{addShyBirds(city, root, "ZT01", {130, layout::PavementLevel, 73}, Pigeons),
                                  addShyBirds(city, root, "ZT02", {124, layout::StreetLevel, 198}, Egrets)},
                       .zonaEntrada{doorOpener, addBandstandLights(city, root)}});
}

} // namespace

Places buildPlaces(const City& city) {
    Object& root = city.scene.create("Places");
    addAreasAndLimits(root);

    // All that belongs to the attendants hangs from the counter, zones included, so a new pose for
    // the counter moves the whole point of sale. It begins at the first area's.
    Object& counter = root.child("Counter");
    counter.setPose(layout::area(1).attendant());
    Object& buyingSpot = counter.child("AreaBuy", {0, 0, 2.4f});
    buyingSpot.add<BoxCollider>(Vec3(3.2f, 3, 2), Touch::Trigger, PlayersZone, Vec3(0, 1, 0));
    art::addGroundRing(buyingSpot, 0.9f, art::theme::Accent).viewDistance = MarkerSight;
    addRoundZone(counter, "LojaPipa", {0, 0, 2}, 5);

    // An empty object used as a switch. PisoScenery and the sliding door must be given the same
    // one, or entering ZTe01 would not open the door.
    Object& doorOpener = root.child("DoorOpener");
    bringToLife(city, root, counter, doorOpener);
    return {.attendant = counter,
            .stall = addStall(city, root),
            .door = addDoor(city, root, doorOpener),
            .areaMarks = Numbered<Object, game::AreaCount>::from(
                [&](int area) -> Object& { return addAreaMarks(city, root, layout::area(area)); })};
}

} // namespace scenes
