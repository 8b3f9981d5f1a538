/*
 * Makes the physical body that the bicycle and the car have in common, from the measurements in a
 * RunningGear. buildUndercarriage creates the rigid body, its suspension and hull, the triggers
 * round it and a separate approach object that carries the tyres; partsOf then joins the result to
 * the player, the HUD and the icons as links for the game's rules. The smaller helpers add
 * barriers, zones and sounds. The contact filters at the top decide which layers these colliders
 * meet.
 */
#include "scenes/city/vehicles/vehicle_parts.h"

#include "art/sound/sounds.h"
#include "art/ui/widgets.h"
#include "engine/control/suspension.h"
#include "engine/scene/follower.h"
#include "game/vehicles/pneu.h"

namespace scenes {
namespace {

// A filter gives the collider's own layers, then those it meets. Hull leaves out PlayerBody,
// because the player is stopped by the separate Barrier box instead of the rigid body.
constexpr ContactFilter Hull{layer::Vehicle, layer::World | layer::Vehicle | layer::Person | layer::Traffic};
constexpr ContactFilter Barrier{layer::Vehicle, layer::PlayerBody};
constexpr ContactFilter Bumper{layer::Vehicle | layer::Probe,
                               layer::World | layer::Zone | layer::Person | layer::Vehicle | layer::Traffic};
constexpr ContactFilter Feeler{layer::Probe, layer::World | layer::Vehicle};
constexpr ContactFilter Tyre{layer::Probe, layer::World};
constexpr ContactFilter Approach{layer::Vehicle, layer::Person};
constexpr ContactFilter PlayerZone{layer::Zone, layer::PlayerSensor};

/// Undoes its parent's lean.
class Upright : public Component {
public:
    using Component::Component;

    // World rotation is set, not local, so the parent's pitch and roll are dropped and its yaw
    // kept.
    void fixedStep(float) override { object().setRotation(yawOnly(object().parent()->rotation())); }
};

void addHull(Object& root, const RunningGear& gear) {
    const Bounds hull{{-gear.width / 2, Suspension::Travel + 0.02f, -gear.tail},
                      {gear.width / 2, gear.height, gear.nose}};
    root.add<BoxCollider>(hull.size(), Touch::Solid, Hull, hull.centre());
    // Narrower than the hull, so that a glancing blow is a scrape and not a crash.
    root.child(gear.bumper, {0, 0.85f, gear.nose - 0.1f})
        .add<BoxCollider>(Vec3(gear.width * 0.75f, 0.5f, 0.6f), Touch::Trigger, Bumper);
}

/// It reaches the street from a kerb, and whatever the nose is pressed against, even by a corner.
Object& addFeeler(Object& root, const RunningGear& gear) {
    // The hub lies 0.65 m behind the nose. With the arm hanging, the box spans 0.45 to 0.09 m
    // below the root; with the hub turned to point the arm ahead, its face reaches nose - 0.65 +
    // 0.62 + 0.18, which is 0.15 m past the nose.
    constexpr float Arm = 0.62f, Radius = 0.18f;
    Object& hub = root.child("Feeler", {0, 0.35f, gear.nose + 0.15f - Arm - Radius});
    hub.add<BoxCollider>(Vec3(gear.width - 0.1f, 2 * Radius, 2 * Radius), Touch::Trigger, Feeler,
                         Vec3(0, -Arm, 0));
    return hub;
}

void addTyre(const City& city, Object& trigEx, Vec3 place) {
    const auto& sounds = city.kit<art::Sounds>();
    Object& tyre = trigEx.child("Tyre", place);
    tyre.add<BoxCollider>(Vec3(0.1f, 0.4f, 0.3f), Touch::Trigger, Tyre, Vec3(0, 0.02f, 0));
    auto& source = tyre.add<AudioSource>();
    source.volume = 0.5f;
    source.maxDistance = 20;
    tyre.add<game::Pneu>(city.game, game::Pneu::Links{.roda = tyre,
                                                      .dust = city.effects.dust,
                                                      .splash = city.effects.splash,
                                                      .aud = source,
                                                      .soft = sounds.tyreSoft,
                                                      .hard = sounds.tyreHard,
                                                      .water = sounds.tyreWater});
}

} // namespace

Undercarriage buildUndercarriage(const City& city, const RunningGear& gear, const Pose& start) {
    constexpr Vec3 WakingZone{16, 12, 16};
    Object& root = city.scene.create(gear.name);
    root.setPose(start);
    Object& sprung = root.child("Sprung");
    auto& body = root.add<RigidBody>(gear.mass);
    body.setConstraints(game::Vehicle::Steady);
    root.add<Suspension>(body, sprung, gear.wheels, layer::World);
    addHull(root, gear);
    addZone(root, gear.wakingZone, WakingZone);

    // It waits out of the way until the first ride.
    Object& trigEx = city.scene.create(gear.approach, {0, -50, 0});
    trigEx.add<BoxCollider>(Vec3(gear.width + 1, 2, 7), Touch::Trigger, Approach, Vec3(0, 1, 3.5f));
    // The tyres hang on trigEx with the wheels' offsets from the root, so they line up with the
    // wheels just when trigEx has the root's pose.
    for (Vec3 wheel : gear.wheels) addTyre(city, trigEx, wheel);

    Object& heading = root.child("Heading");
    heading.add<Upright>();
    // These go by position, and six of the seven are Object&, so a swapped pair would still
    // compile. Keep to the order of Undercarriage's members.
    return {
        root,   sprung, body, trigEx, addFeeler(root, gear), root.child("Nose", {0, 1.1f, gear.nose - 0.3f}),
        heading};
}

game::Vehicle::Parts partsOf(const City& city, const VehicleHud& hud, const Undercarriage& under,
                             const std::array<art::Icon, 4>& icons, Object& seat, Object& marker) {
    const Player& player = city.player;
    const auto sprite = [&](int i) { return city.kit<art::Widgets>().sprite(icons.at(i)); };
    showInMode(city, marker, game::PlayerMode::OnFoot);
    return {.rider{.euT = player.root,
                   .body = player.person.body,
                   .stand = player.stand,
                   .cctr = player.capsule,
                   .tpc = player.walker,
                   .euAnim = player.person.animator,
                   .fLook = city.cameras.freeLook},
            .buttons = hud.shared(),
            .sprites{sprite(0), sprite(1), sprite(2), sprite(3)},
            .rb = under.body,
            .seat = seat,
            .trigEx = under.trigEx,
            .crashCol = under.feeler,
            .nose = under.nose,
            .marker = marker};
}

BoxCollider& addBarrier(const Object& vehicle, Vec3 size) {
    Object& barrier = vehicle.scene().create("Barrier");
    barrier.add<Follower>(vehicle, Follower::Takes::PositionAndRotation);
    return barrier.add<BoxCollider>(size, Touch::Solid, Barrier, axis::Up * size.y / 2.0f);
}

BoxCollider& addZone(Object& parent, std::string name, Vec3 size) {
    return parent.child(std::move(name), axis::Up).add<BoxCollider>(size, Touch::Trigger, PlayerZone);
}

BoxCollider& addBoardingZone(Object& vehicle, std::string name, Vec3 size) {
    // Moves the object to one side, then takes the same offset off the collider so that the box
    // stays centred over the vehicle. For CarDoorZone the object stands 1.45 m to the side and 0.3
    // m up, while the box is centred at (0, 1, 0) and reaches 1.9 m either way.
    const Vec3 kerbside{size.x / 2 - 0.45f, 0.3f, 0};
    return vehicle.child(std::move(name), kerbside)
        .add<BoxCollider>(size, Touch::Trigger, PlayerZone, axis::Up - kerbside);
}

AudioSource& addLoop(Object& object, ClipRef clip) {
    auto& source = object.add<AudioSource>(std::move(clip));
    // Disabled before playsWhenActive is set, so that the flag finds nothing to start.
    source.disable();
    source.loop = source.playsWhenActive = true;
    return source;
}

} // namespace scenes
