#pragma once

#include "game/city/music.h"
#include "game/city/save_zones.h"
#include "scenes/city/duel/duel.h"
#include "scenes/city/zones/places.h"

namespace scenes {

struct Soundtrack {
    game::Music& music;
    AudioSource& source;
    /// What may start when the music is switched on.
    std::vector<ClipRef> tunes;
};

/// The area music, the murmur of the neighbourhood and the player's footsteps.
Soundtrack buildSoundtrack(const City& city, const std::vector<Rival>& rivals);

/// What the zones move and switch of the other features.
struct ZoneLinks {
    const Places& places;
    const std::vector<Rival>& rivals;
    const Duel& duel;
    game::SaveZones::Vehicle bicycle;
    game::SaveZones::Vehicle car;
    Component& wardrobeEditor;
};

/// Has the player answer to the areas, the limits, and the zones round people and vehicles.
game::SaveZones& buildZones(const City& city, const ZoneLinks& links);

} // namespace scenes
