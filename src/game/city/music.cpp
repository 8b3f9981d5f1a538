/*
 * With music on, entering an area starts a random track after a second, unless one is playing by
 * then; a duel's trigger silences it for a player on foot.
 */
#include "game/city/music.h"

#include "game/city/zone_names.h"

namespace game {

void Music::onTriggerEnter(const Collider& other) {
    // Area 1 draws from tracks 7 to 13, the others from 0 to 13.
    if (const int area = areaOf(other); area && state.som.music)
        run(CenaMusic(area == 1 ? TrackCount / 2 : 0));
    const bool duelOnOffer = other.named("ProTrig") || challengerAt(links_.botCol, other) != Rig::None;
    if (duelOnOffer && state.movPlayer.onFoot()) links_.aud.stop();
}

Sequence Music::CenaMusic(int firstTrack) {
    links_.aud.enable();
    links_.aud.volume = 0.4f;
    co_await wait(1);
    if (!links_.aud.playing()) links_.aud.play(links_.clip.at(random.between(firstTrack, TrackCount - 1)));
}

} // namespace game
