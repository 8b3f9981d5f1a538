#include "scenes/city/player/view_keeping.h"

#include "engine/control/view_keeper.h"

namespace scenes {
namespace {

/// Metres: how far what each camera looks at needs to keep from its eye, when the eye is far enough from the
/// player. A kite is filmed past the player, and a vehicle from close behind.
constexpr float OnFoot = 0.3f, Flying = 4, Riding = 1;
/// Metres above a rider's head: a little over the roof of a car.
constexpr float OverTheRoof = 1;

} // namespace

void keepViews(const City& city) {
    const Cameras& cameras = city.cameras;
    const game::GameState& state = city.game.state;
    city.scene.create("ViewKeeper")
        .add<ViewKeeper>(ViewKeeper::Links{
            .cameras = {{&cameras.foot.camera, OnFoot}, {&cameras.kite.camera, Flying},
                        {&cameras.vehicle.camera, Riding, OverTheRoof}},
            .axis = city.player.root,
            .head = city.player.person.sockets.head,
            .body = city.player.person.renderer,
            .solids = layer::World | layer::Vehicle | layer::ViewOnly,
            .follows = [&state] { return state.movPlayer.movAct != game::PlayerMode::Opening; }});
}

} // namespace scenes
