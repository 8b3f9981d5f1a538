#pragma once

#include "game/rivals/rig_pip.h"
#include "scenes/city/kite/player_kite.h"

namespace scenes {

/// A computer-flown kite with its line, tail and marker.
struct KiteRig {
    /// Holds all of it but a loose kite and its landed copy. It may be hidden while the rig rests.
    Object& group;
    game::RigPip& body;
    /// "B01PipClone" and so on.
    KiteCopy landed;
};

/// The companion's or the pro rival's rig. It turns `flyer`, the root that `person` stands on, toward the
/// kite.
KiteRig buildDuellistRig(const City& city, const PlayerKite& playerKite, game::Rig rig, Object& flyer,
                         const art::Person& person);

struct Rival {
    art::Person person;
    /// A trigger round the person, where the player can challenge them.
    Collider& challengeZone;
    KiteCopy landed;
    /// "B01CloneAp" and so on: the copy that slides down the player's line.
    KiteCopy caught;
};

/// The ten rivals in the order of their numbers.
std::vector<Rival> buildRivals(const City& city, const PlayerKite& playerKite);

} // namespace scenes
