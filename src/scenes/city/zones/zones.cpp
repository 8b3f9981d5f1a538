/*
 * Attaches to the player the components that answer to areas, limits, rivals and the companion,
 * and sets up the city's sound. Those that concern footsteps, challenges and the companion go on
 * the floor sensor; the music, SaveAreas and SaveZones go on the player's other sensor. The
 * objects they act on were built elsewhere and arrive in ZoneLinks or the city, so the places, the
 * duel and the rivals must exist before buildZones is called.
 */
#include "scenes/city/zones/zones.h"

#include "art/sound/sounds.h"
#include "art/sound/tunes.h"
#include "game/city/piso.h"
#include "game/city/piso_challenge.h"
#include "game/city/piso_companion.h"
#include "game/city/save_areas.h"
#include "scenes/city/goods/pick_ups.h"
#include "scenes/city/zones/zone.h"

namespace scenes {
namespace {

// One palette for all four of the dyes that addAreas passes on: skin, hair, shirt and trousers.
constexpr std::array<Color, 21> ProColours{
    rgb(0xF2C6A0), rgb(0xE0A87C), rgb(0xC68A5C), rgb(0xA66C42), rgb(0x80502E), rgb(0x5C3820), rgb(0x1C1612),
    rgb(0x2A2A32), rgb(0x5A3820), rgb(0xE8C060), rgb(0xF0EEE6), rgb(0xE23D33), rgb(0xFF8A24), rgb(0xFFC629),
    rgb(0x23B26D), rgb(0x14A89A), rgb(0x2C8BEA), rgb(0x1A3C8A), rgb(0x8B5BD9), rgb(0xF55FA6), rgb(0x8A1E3C)};

// Challenge zones count from 1 and the vector from 0, so number 1 takes rivals[0]. With fewer
// rivals than zones, at() throws while the city is being built. The music and the challenges both
// use this, and so agree on which zone is whose.
game::ChallengeZones zonesOf(const std::vector<Rival>& rivals) {
    return game::ChallengeZones::from(
        [&](int number) -> const Collider& { return rivals.at(number - 1).challengeZone; });
}

void addFootsteps(const City& city) {
    const auto& sounds = city.kit<art::Sounds>();
    city.player.floorSensor.object().add<game::Piso>(
        city.game, game::Piso::Links{.cctr = city.player.capsule,
                                     .peP = city.player.root,
                                     .partic = city.effects.dust,
                                     .aud = city.player.footsteps,
                                     .passoChao = sounds.stepsOnEarth,
                                     .passoConcreto = sounds.stepsOnConcrete,
                                     .pulo = sounds.landing});
}

// Pairs each thing that changes place with one pose per area, which inEachArea reads in the order
// of layout::Areas. Something new that should follow the player from area to area needs such a
// pair here.
void addAreas(const City& city, const ZoneLinks& links) {
    using art::Dye;
    const art::Person& pro = links.duel.pro.person;
    city.player.sensor.add<game::SaveAreas>(
        city.game,
        game::SaveAreas::Links{
            .areaGo = links.places.areaMarks,
            .barraca{links.places.stall, inEachArea(&layout::Area::stall)},
            .atendTgt{links.places.attendant, inEachArea(&layout::Area::attendant)},
            .bkResp{links.bicycle.body, inEachArea(&layout::Area::bicycle)},
            .proArea{links.duel.pro.root, inEachArea(&layout::Area::pro)},
            .skin{pro.dye(Dye::Skin), pro.dye(Dye::Hair), pro.dye(Dye::Shirt), pro.dye(Dye::Trousers)},
            .cor = ProColours});
}

void addMeetings(const City& city, const ZoneLinks& links) {
    const Companion& companion = links.duel.companion;
    Object& floor = city.player.floorSensor.object();
    floor.add<game::PisoChallenge>(
        city.game, game::PisoChallenge::Links{zonesOf(links.rivals), links.duel.pro.invitation});
    floor.add<game::PisoCompanion>(city.game,
                                   game::PisoCompanion::Links{.muieC = companion.seatZone,
                                                              .muieT = companion.root,
                                                              .muieP = inEachArea(&layout::Area::seat),
                                                              .muieAnim = companion.person.animator,
                                                              .nav = companion.agent,
                                                              .rules = companion.npc01});
}

/// A flash where the player arrives, and a notice that says why.
Spawner turnBackEffect(const City& city) {
    // The returned function keeps both spawners, so the notice's is made once, here, and not at
    // every turning back.
    return [flash = city.effects.teleport, notice = lockedNoticeSpawner(city)](const Pose& pose) {
        flash(pose);
        notice(pose);
    };
}

} // namespace

Soundtrack buildSoundtrack(const City& city, const std::vector<Rival>& rivals) {
    addFootsteps(city);
    Object& speakers = city.scene.create("Soundtrack");
    auto& murmur = speakers.add<AudioSource>(city.kit<art::Sounds>().neighbourhood);
    // The murmur has its clip and runs by itself without end. The second source gets no clip here
    // and is handed to Music.
    murmur.loop = murmur.playsWhenActive = true;
    murmur.volume = 0.5f;

    const auto& tracks = city.kit<art::Tunes>().areas;
    auto& source = speakers.add<AudioSource>();
    source.volume = 0.4f;
    // The tunes are a copy of the last eight tracks: out of twelve, those at index 4 to 11. There
    // must be at least eight, or the range would start before the first.
    return {
        city.player.sensor.add<game::Music>(city.game, game::Music::Links{source, tracks, zonesOf(rivals)}),
        source,
        {tracks.end() - 8, tracks.end()}};
}

game::SaveZones& buildZones(const City& city, const ZoneLinks& links) {
    addAreas(city, links);
    addMeetings(city, links);
    // Index 0 is the way back from the zone LmtTrig01. The four are written out one by one, so a
    // limit added to the layout needs its entry here as well.
    const auto back = [](int limit) { return layout::Limits.at(limit).back.pose(); };
    return city.player.sensor.add<game::SaveZones>(
        city.game, game::SaveZones::Links{.lmtT{back(0), back(1), back(2), back(3)},
                                          .player = city.player.root,
                                          .walker = city.player.walker,
                                          .bicycle = links.bicycle,
                                          .car = links.car,
                                          .fx = turnBackEffect(city),
                                          .persona = links.wardrobeEditor,
                                          .extraPack = city.hud.wardrobe.object()});
}

} // namespace scenes
