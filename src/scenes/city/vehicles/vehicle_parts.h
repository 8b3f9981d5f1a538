#pragma once

#include "art/ui/icons.h"
#include "game/vehicles/cam_veic.h"
#include "scenes/city/vehicles/vehicle_hud.h"

namespace scenes {

/// What differs between the running gear of the bicycle and of the car. Metres from the root.
struct RunningGear {
    const char* name;
    float mass;
    /// Where each wheel touches the ground.
    std::vector<Vec3> wheels;
    /// The hull's width, and how far it reaches back, ahead and up.
    float width, tail, nose, height;
    /// The triggers ahead of it, for those whom it hits; round it, for those who step aside; and far round
    /// it, which wakes its rules.
    const char* bumper;
    const char* approach;
    const char* wakingZone;
};

/// A vehicle without its looks and its rules.
struct Undercarriage {
    Object& root;
    /// Tilts to stand on the ground. The model goes here.
    Object& sprung;
    RigidBody& body;
    Object& trigEx;
    Object& feeler;
    Object& nose;
    /// Upright, whatever the root's lean.
    Object& heading;
};

Undercarriage buildUndercarriage(const City& city, const RunningGear& gear, const Pose& start);

game::Vehicle::Parts partsOf(const City& city, const VehicleHud& hud, const Undercarriage& under,
                             const std::array<art::Icon, 4>& icons, Object& seat, Object& marker);

/// Stops the player walking through a vehicle. It is no part of the body, so a walker cannot shove that.
BoxCollider& addBarrier(const Object& vehicle, Vec3 size);

/// A trigger that only the player's sensors feel.
BoxCollider& addZone(Object& parent, std::string name, Vec3 size);
/// Such a trigger all round a vehicle. Its object marks a place beside it where somebody can stand.
BoxCollider& addBoardingZone(Object& vehicle, std::string name, Vec3 size);

/// A disabled source of a looping sound, which plays whenever it is enabled.
AudioSource& addLoop(Object& object, ClipRef clip);

} // namespace scenes
