#include "game/state/game_state.h"

namespace game {

void GameState::beginGame() {
    eixo = {};
    pipa = {};
    linha = {};
    rabi = {.peixe = rabi.peixe};
    camPipa = {};
    x1arena = {};
    movPlayer = {};
    uiVirtJoyLook.camMove = false;
    roupa = {};
    car = {};
    bike = {};
    piso = {};
    npc01 = {};
    proAi = {};
    invent = {.hp = invent.hp, .hpSave = invent.hpSave, .shield = invent.shield};
    loja.open = false;
    carros = {};
    // With no area, the first area trigger sets up the spots and the wind wherever the player begins.
    save = {};

    menu.pause = false;
    menu.barOpt = false;
    menu.movOff = ControlLock::Free;
    menu.tuto = TutorialState::None;
    menu.bau = ChestState::Idle;

    for (RigState& each : rigs) each = {.eixo{.decide = each.eixo.decide, .super = each.eixo.super}};
}

} // namespace game
