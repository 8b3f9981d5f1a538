/*
 * Sets up everything a one-on-one duel needs: the circle with its marked places, the two
 * opponents, and the arena that runs the rounds. The order matters: the companion needs the
 * sideline, which is a child of the circle, and the arena needs the roots of both opponents.
 * PipaDuel comes last because it takes the arena.
 */
#include "scenes/city/duel/duel.h"

#include "art/duel/duel_art.h"
#include "art/sound/tunes.h"
#include "art/ui/widgets.h"
#include "game/duel/npc01.h"
#include "game/duel/vinheta.h"
#include "game/duel/x1arena.h"
#include "game/kite/pipa_duel.h"
#include "scenes/city/duel/duel_hud.h"
#include "scenes/city/layout.h"

#include <algorithm>

namespace scenes {
namespace {

using game::X1arena;

/// From the circle's centre. While a round is set up the camera looks along +x from behind the player, at
/// the rival, who stands far enough off for a new kite not to rise straight into the player's line.
constexpr Vec3 PlayerSpot{-1.2f, 0, 0.1f}, RivalSpot{5, 0, 2.6f}, Sideline{3.4f, 0, -3.2f};
constexpr float RivalsRadius = 0.8f;

// Returns a function that makes a new object with its own AudioSource at each call, so jingles do
// not share a source. It holds the scene, the game and the tunes by reference, and all three must
// outlive it.
Spawner jingle(const City& city) {
    return [&scene = city.scene, &game = city.game, &tunes = city.kit<art::Tunes>()](const Pose& pose) {
        Object& object = scene.create("Vinheta");
        object.setPose(pose);
        object.add<game::Vinheta>(
            game, game::Vinheta::Links{object.add<AudioSource>(), tunes.victory, tunes.defeat});
    };
}

// The ring is a child of the kite button's element, so it follows the button. The negative inset
// lets it stand out 16 beyond the button's edges.
ui::Element& addKiteHint(const City& city) {
    return city.kit<art::Widgets>()
        .picture(city.hud.kite.element, art::inset(-16, -16), city.kit<art::DuelArt>().dashedRing)
        .element();
}

// There is a single circle in the scene, and this list gives the arena one place for it per area,
// in the order of layout::Areas. Only the position is set; the rotation keeps its default.
std::array<Pose, game::AreaCount> circlePlaces() {
    std::array<Pose, game::AreaCount> places;
    std::ranges::transform(layout::Areas, places.begin(),
                           [](const auto& area) { return Pose{area.duelCentre()}; });
    return places;
}

} // namespace

Duel buildDuel(const City& city, const DuelLinks& links) {
    Object& circle = city.scene.create("DuelCircle");
    art::addDuelCircle(circle, city.library, X1arena::Radius);
    // The name comes from Npc01, so both sides use the same one. The small trigger added to it
    // below, a metre above the ground, feels for the companion and not for the player.
    Object& rivalSpot = circle.child(game::Npc01::Pos2, RivalSpot);
    art::addDuelCircle(rivalSpot, city.library, RivalsRadius);
    rivalSpot.add<SphereCollider>(0.3f, Touch::Trigger, filter::ForCompanion, Vec3(0, 1, 0));
    Object& sideline = circle.child("Sideline", Sideline);
    // From (3.4, -3.2) a turn of -45 degrees points her along (-0.7, 0.7), which is back towards
    // the circle's centre. If Sideline moves, this angle has to follow.
    sideline.setLocalRotation(euler(0, -45, 0));

    // Braces are evaluated in order, so the companion is built before the pro rival.
    const Duel duel{buildCompanion(city, links.playerKite, sideline, links.shopDoor, links.menu),
                    buildProRival(city, links.playerKite, links.rivals, links.menu)};

    Object& hub = city.scene.create("DuelArena");
    // All marks are children of the circle, so moving the circle to another area takes the
    // duellists' places and the sideline with it.
    auto& arena = hub.add<X1arena>(
        city.game, X1arena::Links{.centro = circle,
                                  .local = circlePlaces(),
                                  .people{city.player.root, duel.pro.root, duel.companion.root},
                                  .playerSpot = circle.child("Pos1", PlayerSpot),
                                  .rivalSpot = rivalSpot,
                                  .areaMusic = links.areaMusic,
                                  .screen = buildDuelHud(city),
                                  .kiteButton = city.hud.kite.button,
                                  .kiteHint = addKiteHint(city),
                                  .som = hub.add<AudioSource>(),
                                  .music = city.kit<art::Tunes>().duels,
                                  .fxMusic = jingle(city)});
    hub.add<game::PipaDuel>(city.game, arena);
    return duel;
}

} // namespace scenes
