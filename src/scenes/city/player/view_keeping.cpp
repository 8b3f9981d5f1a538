#include "scenes/city/player/view_keeping.h"

#include "engine/control/view_keeper.h"

namespace scenes {

void keepViews(const City& city) {
    const Cameras& cameras = city.cameras;
    const game::GameState& state = city.game.state;
    city.scene.create("ViewKeeper")
        .add<ViewKeeper>(ViewKeeper::Links{
            .cameras = {&cameras.foot.camera, &cameras.kite.camera, &cameras.vehicle.camera},
            .axis = city.player.root,
            .head = city.player.person.sockets.head,
            .body = city.player.person.renderer,
            .solids = layer::World | layer::Vehicle,
            .follows = [&state] { return state.movPlayer.movAct != game::PlayerMode::Opening; }});
}

} // namespace scenes
