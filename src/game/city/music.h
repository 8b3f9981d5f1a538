#pragma once

#include "engine/audio/audio_source.h"
#include "game/city/challenge_zones.h"
#include "game/state/behaviour.h"

namespace game {

/// Starts a track when the player enters an area, and stops it where a duel is on offer.
class Music : public Behaviour {
public:
    static constexpr int TrackCount = 14;

    struct Links {
        AudioSource& aud;
        /// The first area plays only the second half.
        std::array<ClipRef, TrackCount> clip;
        ChallengeZones botCol;
    };

    Music(Object& object, Game& game, const Links& links) : Behaviour(object, game, "Music"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;

private:
    /// Plays one of the tracks from `firstTrack` on, unless one is playing.
    Sequence CenaMusic(int firstTrack);

    Links links_;
};

} // namespace game
