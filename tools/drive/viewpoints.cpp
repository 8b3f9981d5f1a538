#include "drive/viewpoints.h"

#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "game/state/codes.h"
#include "scenes/city/layers.h"

#include <fmt/format.h>

namespace drive {
namespace {

using scenes::layer::World;

/// Metres: how far from the wall the player's back is put, just beyond the body's own reach.
constexpr float FromWall = 0.32f;
/// How near a wall must be to make a snare, and how much room the player must have ahead.
constexpr float Feel = 1.2f;
constexpr float Room = 2.5f;
constexpr float GridStep = 2;
/// Streets lie at 10 and pavements and slabs a little higher; anything found above is a roof or a top.
constexpr float HighestFloor = 11.5f;
/// Heights from which the floor is felt for: over every roof, or a little over a floor under one.
constexpr float OverRoofs = 40, UnderRoof = 2.4f;
constexpr int FeelerCount = 16;
/// Degrees of view turned between two measurements, and the longest a full turn may take.
constexpr float DegreesBetween = 20;
constexpr float LongestTurn = 40;

struct Kit {
    const char* stick;
    const char* vehicle;
    const char* mount;
    /// From the middle of the vehicle to its back, in metres.
    float halfLength;
};

Kit kitOf(Pursuit pursuit) {
    switch (pursuit) {
    case Pursuit::OnFoot: return {"UiVirtJoyLook", "", "", 0};
    case Pursuit::Flying: return {"UiPipaLook", "", "", 0};
    case Pursuit::Riding: return {"UiVeicLook", "MyBike", "Bike.BikeEntra", 0.9f};
    case Pursuit::Driving: return {"UiVeicLook", "MyCar", "Car.CarEntra", 2.1f};
    }
    return {};
}

Vec3 level(float yaw) {
    return euler(0, yaw, 0) * axis::Forward;
}

float yawOf(Vec3 way) {
    return wrapDegrees(glm::degrees(std::atan2(way.x, way.z)));
}

std::optional<float> floorAt(PhysicsWorld& physics, Vec2 point, float feelFrom) {
    const auto hit = physics.raycast({point.x, feelFrom, point.y}, {point.x, 5, point.y}, World);
    if (!hit || hit->point.y > HighestFloor) return std::nullopt;
    // Nothing overhead lower than a door.
    if (physics.raycast(hit->point + Vec3(0, 0.5f, 0), hit->point + Vec3(0, 2.2f, 0), World))
        return std::nullopt;
    return hit->point.y;
}

/// The snare beside the nearest wall within reach of a point on the floor, if the player has room there.
std::optional<Snare> snareAt(PhysicsWorld& physics, Vec3 floor) {
    const Vec3 chest = floor + Vec3(0, 1, 0);
    std::optional<Hit> nearest;
    for (int feeler = 0; feeler < FeelerCount; ++feeler) {
        const auto hit = physics.raycast(chest, chest + level(360.0f * feeler / FeelerCount) * Feel, World);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    if (!nearest || nearest->distance < FromWall) return std::nullopt;
    const Vec3 toWall = glm::normalize(nearest->point - chest);
    const Vec3 at = floor + toWall * (nearest->distance - FromWall);
    if (physics.raycast(at + Vec3(0, 1, 0), at + Vec3(0, 1, 0) - toWall * Room, World)) return std::nullopt;
    return Snare{at, yawOf(-toWall)};
}

void measure(Pilot& pilot, Pursuit pursuit, const Object& head, Worst& worst,
             const std::filesystem::path& worstShot) {
    const Eye eye = pilot.eye();
    const float share = pilot.near(tooNear(pursuit, glm::distance(eye.at, head.drawnPosition())));
    worst.inside |= eye.inside;
    if (share < worst.share) return;
    worst.share = share, worst.eye = eye.at;
    if (!worstShot.empty()) pilot.shot(worstShot);
}

bool board(Pilot& pilot, const Snare& snare, const Kit& kit) {
    // Its back a little off what stands behind the player.
    const Vec3 middle = snare.at + level(snare.heading) * (kit.halfLength + 0.3f - FromWall);
    try {
        pilot.board(kit.vehicle, kit.mount, {middle, euler(0, snare.heading, 0)});
    } catch (const Refusal&) {
        return false;
    }
    pilot.wait(3);
    return pilot.state().movPlayer.inVehicle();
}

} // namespace

const Object& headOf(Pilot& pilot) {
    const Vec3 player = pilot.object("Player").position();
    const Object* nearest = nullptr;
    for (const auto& object : pilot.scene().objects())
        if (object->name == "Head" && (!nearest || glm::distance(object->position(), player) <
                                                       glm::distance(nearest->position(), player)))
            nearest = object.get();
    if (!nearest) throw Refusal("the player has no head");
    return *nearest;
}

float eyeYaw(Pilot& pilot) {
    return yawOf(pilot.drawingCamera().eye().rotation * axis::Forward);
}

bool fly(Pilot& pilot) {
    // The rivals would cut a line that stays low by a wall.
    for (int number = 1; number <= game::RivalCount; ++number)
        pilot.object(fmt::format("B{:02}Rig", number)).hide();
    try {
        pilot.launch(12);
    } catch (const Refusal&) {
        return false;
    }
    pilot.wait(2);
    return pilot.state().eixo.ativo;
}

std::vector<Snare> findSnares(Pilot& pilot, const SnareSearch& search) {
    PhysicsWorld& physics = pilot.scene().system<PhysicsWorld>();
    const float within = search.within;
    std::vector<Vec2> grid;
    for (float x = -within; x <= within; x += GridStep)
        for (float z = -within; z <= within; z += GridStep)
            if (x * x + z * z <= within * within) grid.emplace_back(search.around.x + x, search.around.z + z);
    const float feelFrom = search.underRoof ? search.around.y + UnderRoof : OverRoofs;
    // Spread out: not all from one corner of the square.
    Random random(7);
    for (std::size_t i = grid.size(); i > 1; --i) std::swap(grid[i - 1], grid[random.below(int(i))]);

    std::vector<Snare> found;
    for (const Vec2 point : grid) {
        if (std::ssize(found) >= search.count) break;
        const auto floor = floorAt(physics, point, feelFrom);
        if (!floor) continue;
        const auto snare = snareAt(physics, {point.x, *floor, point.y});
        if (!snare || (search.behindToSouth && std::abs(wrapDegrees(snare->heading + 180) - 180) > 30))
            continue;
        const auto near = [&](const Snare& other) {
            return glm::distance(other.at, snare->at) < search.apart;
        };
        if (std::ranges::none_of(found, near)) found.push_back(*snare);
    }
    return found;
}

float tooNear(Pursuit pursuit, float eyeToHead) {
    constexpr float OnFoot = 0.3f, Share = 0.8f, Flying = 4, InVehicle = 1;
    // Metres: the player's own head and shoulders, round the head, are no wall.
    constexpr float HeadAndShoulders = 0.45f;
    const float beforeThePlayer = std::min(Share * eyeToHead, eyeToHead - HeadAndShoulders);
    switch (pursuit) {
    case Pursuit::OnFoot: return OnFoot;
    case Pursuit::Flying: return std::min(beforeThePlayer, Flying);
    case Pursuit::Riding:
    case Pursuit::Driving: return std::min(beforeThePlayer, InVehicle);
    }
    return OnFoot;
}

bool Judged::blocked(Pursuit pursuit) const {
    // Of the picture, what may lie too near the eye.
    constexpr float OnFoot = 0.02f, Flying = 0.05f, InVehicle = 0.02f;
    const float allowed = pursuit == Pursuit::OnFoot   ? OnFoot
                          : pursuit == Pursuit::Flying ? Flying
                                                       : InVehicle;
    return tooNear > allowed || inside;
}

bool Judged::unseen() const {
    // Of the picture, what must show the player or the vehicle: a player standing some 12 m off, seen whole.
    constexpr float SeenAtLeast = 0.001f;
    return !firstPerson && seen < SeenAtLeast;
}

Judged judge(Pilot& pilot, Pursuit pursuit, std::string_view subject) {
    // Metres from the head within which the view looks from the head, and the body has faded.
    constexpr float FirstPersonWithin = 0.35f;
    const Sight sight = pilot.sight(subject);
    const float eyeToHead = glm::distance(sight.eye.at, headOf(pilot).drawnPosition());
    return {sight.distances.shareNearerThan(tooNear(pursuit, eyeToHead)), sight.eye.inside, sight.seen,
            eyeToHead < FirstPersonWithin};
}

bool setUp(Pilot& pilot, const Snare& snare, Pursuit pursuit) {
    const Kit kit = kitOf(pursuit);
    if (pursuit == Pursuit::Riding || pursuit == Pursuit::Driving) return board(pilot, snare, kit);
    pilot.go(snare.at);
    pilot.object("Player").setRotation(euler(0, snare.heading, 0));
    pilot.wait(1);
    return pursuit == Pursuit::OnFoot || fly(pilot);
}

Worst turnRound(Pilot& pilot, Pursuit pursuit, const std::filesystem::path& worstShot) {
    const Object& head = headOf(pilot);
    const char* stick = kitOf(pursuit).stick;
    Worst worst;
    measure(pilot, pursuit, head, worst, worstShot);
    float turned = 0, last = eyeYaw(pilot), measuredAt = 0;
    const double end = pilot.secondsPlayed() + LongestTurn;
    pilot.stick(stick, {1, 0});
    while (turned < 360 && pilot.secondsPlayed() < end) {
        pilot.runFrame();
        const float yaw = eyeYaw(pilot);
        turned += std::abs(std::remainder(yaw - std::exchange(last, yaw), 360.0f));
        if (turned - measuredAt >= DegreesBetween) {
            measuredAt = turned;
            measure(pilot, pursuit, head, worst, worstShot);
        }
    }
    pilot.liftStick(stick);
    if (turned < 360) throw Refusal(fmt::format("the view turned only {:.0f} degrees", turned));
    return worst;
}

} // namespace drive
