#include "scenes/city/player/view_keeping.h"

#include "engine/control/view_keeper.h"

namespace scenes {
namespace {

/// Metres: how far what each camera looks at needs to keep from its eye, when the eye is far enough from the
/// player. A kite is filmed past the player, and a vehicle from close behind.
constexpr float OnFoot = 0.3f, Flying = 4, Riding = 1;
/// Metres above a rider's head: a little over the roof of a car.
constexpr float OverTheRoof = 1;

/// Where its rig's place is blocked, a view on foot may look down from over the head or come round it.
constexpr ViewTurn FootTurns[]{{20, 0},  {40, 0},   {60, 0},   {75, 0},    {0, 30},  {0, -30},
                               {0, 60},  {0, -60},  {35, 45},  {35, -45},  {55, 90}, {55, -90},
                               {0, 100}, {0, -100}, {45, 150}, {45, -150}, {30, 180}};
/// A kite is high up ahead, so a kite view goes round rather than up, and little of either.
constexpr ViewTurn KiteTurns[]{{0, 20},   {0, -20},  {15, 0},   {0, 40},    {0, -40}, {20, 30},
                               {20, -30}, {25, 0},   {0, 70},   {0, -70},   {25, 60}, {25, -60},
                               {0, 100},  {0, -100}, {25, 120}, {25, -120}, {0, 150}, {0, -150}};
/// A vehicle is filmed from behind and above, and looked down on rather than lost.
constexpr ViewTurn VehicleTurns[]{{20, 0},   {40, 0},  {60, 0},   {0, 30},   {0, -30},  {30, 45},
                                  {30, -45}, {50, 90}, {50, -90}, {45, 150}, {45, -150}};

} // namespace

void keepViews(const City& city) {
    const Cameras& cameras = city.cameras;
    const game::GameState& state = city.game.state;
    city.scene.create("ViewKeeper")
        .add<ViewKeeper>(ViewKeeper::Links{
            // Standing with a kite in the free view, the foot camera films it past the player.
            .cameras = {{&cameras.foot.camera, Flying, 0, KiteTurns, true,
                         [&state] { return state.eixo.ativo; }},
                        {&cameras.foot.camera, OnFoot, 0, FootTurns},
                        {&cameras.kite.camera, Flying, 0, KiteTurns, true},
                        {&cameras.vehicle.camera, Riding, OverTheRoof, VehicleTurns}},
            .axis = city.player.root,
            .head = city.player.person.sockets.head,
            .body = city.player.person.renderer,
            .solids = layer::World | layer::Vehicle | layer::ViewOnly,
            .follows = [&state] { return state.movPlayer.movAct != game::PlayerMode::Opening; }});
}

} // namespace scenes
