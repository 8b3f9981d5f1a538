#pragma once

#include "art/people/person.h"
#include "engine/audio/audio_source.h"
#include "engine/control/walker.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// The player's body and the sensors that travel with it.
struct Player {
    /// At the feet, with scale 0.1. Named and tagged "Player".
    Object& root;
    /// Holds the body while no vehicle's seat does; the wardrobe's turntable.
    Object& stand;
    art::Person person;
    CharacterCapsule& capsule;
    Walker& walker;
    PlayerInput& input;
    AudioSource& footsteps;

    /// A trigger the size of the body, always on. Components on it hear of zones and pick-ups.
    Object& sensor;
    /// A flat trigger that also hears of the ground and of the feet, always on.
    BoxCollider& floorSensor;
    /// "AuxInv", a wider trigger that others feel for.
    Object& pickUpSensor;
    /// "PeDir" and "PeEsq".
    Object& rightFoot;
    Object& leftFoot;
    /// Turns round the player, carrying `wallSensor`.
    Object& wallProbe;
    Object& wallSensor;
    Object& blobShadow;
};

Player buildPlayer(const Workshop& workshop, const Pose& start);

} // namespace scenes
