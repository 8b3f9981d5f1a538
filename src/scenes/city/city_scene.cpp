/*
 * Builds the whole city, feature by feature, and hands each one what it needs from those before
 * it. The world comes first, then `buildCityFrame` makes the base that the later builders take as
 * `city`: effects, HUD, player, cameras and clock. From there results flow downwards, as the
 * player's kite goes to the rivals, and both go to the goods and the duel. Where an earlier
 * feature must know of a later one, it is told by a separate call once both exist. The shared
 * controls are bound near the end, when everything that they call on has been made.
 */
#include "scenes/city/city_scene.h"

#include "engine/nav/nav_agent.h"
#include "game/flow/menu_leaves.h"
#include "scenes/city/bindings.h"
#include "scenes/city/console/console.h"
#include "scenes/city/duel/duel.h"
#include "scenes/city/goods/pick_ups.h"
#include "scenes/city/layout.h"
#include "scenes/city/player/knock_down.h"
#include "scenes/city/player/mode_controller.h"
#include "scenes/city/player/opening.h"
#include "scenes/city/player/rewards.h"
#include "scenes/city/player/view_keeping.h"
#include "scenes/city/rivals/rivals.h"
#include "scenes/city/sky/sky.h"
#include "scenes/city/traffic/traffic.h"
#include "scenes/city/wardrobe/wardrobe.h"
#include "scenes/city/world/world.h"
#include "scenes/city/zones/chest.h"
#include "scenes/city/zones/map_view.h"
#include "scenes/city/zones/zones.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

// Draws on three features, so it can be called only when the kite, the goods and the duel are all
// built.
ModeLinks modeLinksOf(const PlayerKite& kite, const Goods& goods, const Duel& duel) {
    return {.switched{.reel = kite.reel,
                      .line = kite.line,
                      .kiteBody = kite.body,
                      .tail = kite.tail,
                      .contactSensor = kite.contactSensor,
                      .shop = goods.shop.rules},
            .kite = kite.assembly,
            .wantsWheelCamera = goods.outfit.wantsCamera,
            .dialogue = duel.companion.commands,
            .speaker = duel.companion.person.sockets.head};
}

} // namespace

City buildCityFrame(const Workshop& workshop, const Pose& start) {
    // The player is made ahead of the list below, because the HUD needs their input and the
    // cameras need the player. The items in the braces are then evaluated from left to right, and
    // must keep the order of the members of `City`, with the workshop as its base in front.
    const Player player = buildPlayer(workshop, start);
    return {workshop, makeEffects(workshop),          buildHud(workshop, player.input),
            player,   buildCameras(workshop, player), buildClock(workshop)};
}

// Components run, and hear of a contact, in the order in which they are made here.
void buildCityScene(const Workshop& workshop) {
    // Comes before any builder, so that whatever reads the state while it is being made finds a
    // game already begun.
    workshop.game.state.beginGame();
    const World world = buildWorld(workshop);
    // Navigation is built from the world's solids as they stand here; what the builders below add
    // is not among them.
    workshop.scene.system<NavWorld>().build(world.navSolids);
    const City city = buildCityFrame(workshop, layout::Start.pose());

    buildOpening(city);

    const PlayerKite kite = buildPlayerKite(city);
    const std::vector<Rival> rivals = buildRivals(city, kite);
    const Soundtrack soundtrack = buildSoundtrack(city, rivals);
    Light& sun = buildSun(city);
    // The traffic is made within this call's arguments, so its components come before those of the
    // pause menu, and run before them.
    const Pause pause = buildPause(city, {kite.winsText, kite.lossesText},
                                   {.pedestrians = buildTraffic(city),
                                    .music = soundtrack.music,
                                    .musicSource = soundtrack.source,
                                    .tunes = soundtrack.tunes,
                                    .graphics = graphicsTargets(city, sun, world)});
    buildSkies(city, sun, pause);
    const Adverts adverts = buildAdverts(city);

    const Places places = buildPlaces(city);
    // The chest gets a ready operation to call, and need not know the interstitial.
    buildChest(city, OP(adverts.interstitial, BauAd));
    city.clock.add<game::MenuLeaves>(city.game, world.leaves);
    const Goods goods = buildGoods(city, pause.menu, kite, rivals);
    const Duel duel = buildDuel(city, {.playerKite = kite,
                                       .rivals = rivals,
                                       .menu = pause.menu,
                                       .areaMusic = soundtrack.source,
                                       .shopDoor = places.door});
    // The goods are made before the duel, so they can be told of the companion's landed kite only
    // now.
    goods.invent.collects({duel.companion.landed.object, duel.companion.landed.design});

    // Has to stay ahead of whatever records the player's area: `Respveic` compares the area
    // entered with `playerArea`, and if that were already updated, it would take the area for the
    // old one and park no cars.
    const Vehicles vehicles = buildVehicles(city);
    // The save is older than the car and the wardrobe's editor, so each is added to what it
    // switches off as soon as it exists.
    goods.save.switchesOff(vehicles.car.rules);

    buildKnockDown(city, vehicles.respawnTrigger);
    const Wardrobe wardrobe = buildWardrobe(city, sun.object(), pause.menu);
    goods.save.switchesOff(wardrobe.editor);

    game::SaveZones& zones = buildZones(city, {.places = places,
                                               .rivals = rivals,
                                               .duel = duel,
                                               .bicycle{vehicles.bicycle.body, vehicles.bicycle.rules},
                                               .car{vehicles.car.body, vehicles.car.rules},
                                               .wardrobeEditor = wardrobe.editor});

    game::MenuMoney& money = buildRewards(city, {.money = pause.money,
                                                 .experience = pause.experience,
                                                 .level = pause.level,
                                                 .advertOffer = adverts.offer,
                                                 .buttonSounds = pause.buttonSounds});

    game::MovPlayer& movPlayer = buildModeController(city, modeLinksOf(kite, goods, duel));

    buildConsole(city, pause,
                 {.bicycle = vehicles.bicycle.body, .car = vehicles.car.body, .bonus = coinSpawner(city)});

    // The map view is made inside this list, after everything above, as nothing but the bindings
    // needs its result here.
    bindSharedControls(city, {.pause = pause,
                              .adverts = adverts,
                              .money = money,
                              .movPlayer = movPlayer,
                              .kite = kite,
                              .goods = goods,
                              .vehicles = vehicles,
                              .wardrobe = wardrobe,
                              .zones = zones,
                              .map = buildMapView(city, OP_N(pause.menu, Bip, 2))});
    // Stays last, so that what it makes runs after the components of all the features above.
    keepViews(city);
}

} // namespace scenes
