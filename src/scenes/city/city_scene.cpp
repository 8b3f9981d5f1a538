#include "scenes/city/city_scene.h"

#include "scenes/city/bindings.h"
#include "scenes/city/layout.h"
#include "scenes/city/player/mode_controller.h"
#include "scenes/city/player/opening.h"
#include "scenes/city/player/rewards.h"

namespace scenes {
namespace {

City buildFrame(const Workshop& workshop) {
    const Player player = buildPlayer(workshop, layout::Start.pose());
    return {workshop, makeEffects(workshop),          buildHud(workshop, player.input),
            player,   buildCameras(workshop, player), buildClock(workshop)};
}

} // namespace

// Components run, and hear of a contact, in the order in which they are made here.
void buildCityScene(const Workshop& workshop) {
    workshop.game.state.beginGame();
    const City city = buildFrame(workshop);

    // Stands in for the features that are not here yet.
    Object& missing = city.scene.create("Missing");
    missing.hide();
    auto& nothing = missing.add<Component>();
    nothing.disable();
    auto& unswitched = missing.add<Component>();
    city.scene.create("Ground", {128, 9.8f, 128})
        .add<BoxCollider>(Vec3(256, 1, 256), Touch::Solid, filter::World);

    buildOpening(city);

    const Pause pause = buildPause(city);

    buildRewards(city, {.money = pause.money,
                        .experience = pause.experience,
                        .level = pause.level,
                        .advertOffer = missing,
                        .buttonSounds = pause.buttonSounds});

    game::MovPlayer& movPlayer = buildModeController(city, {.switched{.reel = unswitched,
                                                                      .line = unswitched,
                                                                      .kiteBody = unswitched,
                                                                      .tail = unswitched,
                                                                      .contactSensor = unswitched,
                                                                      .shop = unswitched},
                                                            .kite = missing,
                                                            .wantsWheelCamera = nothing,
                                                            .dialogue = missing,
                                                            .speaker = missing});

    bindSharedControls(city, {.pause = pause, .movPlayer = movPlayer});
}

} // namespace scenes
