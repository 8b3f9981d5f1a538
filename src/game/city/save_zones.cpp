#include "game/city/save_zones.h"

#include "game/city/zone_names.h"
#include "game/state/tags.h"

namespace game {

void SaveZones::onTriggerEnter(const Collider& other) {
    // A bumper can throw the player clear before the car's body arrives.
    if (other.tagged(tag::Finish) || isTraffic(other)) ClosePersona();
    if (const int car = numberIn(other, "Car", TrafficCarCount, "Trig")) state.carros.horn = car;
    if (const int limit = numberIn(other, "LmtTrig", LimitCount)) TeleTgt(limit);
    if (other.named("BkScriptOn")) links_.bicycle.rules.enable();
    if (other.named("CarScriptOn")) links_.car.rules.enable();
    if (other.named("ProLoad")) state.save.x1Load = true;
    if (other.named("PpFnd")) state.save.areaPipa = true;
}

void SaveZones::onTriggerExit(const Collider& other) {
    if (other.named("BkScriptOn")) links_.bicycle.rules.disable();
    if (other.named("CarScriptOn")) links_.car.rules.disable();
    if (other.named("ProLoad") && !state.proAi.x1) state.save.x1Load = false;
    if (other.named("PpFnd")) state.save.areaPipa = false;
}

void SaveZones::Personaliza() {
    links_.persona.enable();
    links_.extraPack.show();
}

void SaveZones::ClosePersona() {
    links_.extraPack.hide();
    run(PosClosePerso());
}

void SaveZones::TeleTgt(int lmt) {
    const Pose& back = links_.lmtT.at(lmt - 1);
    links_.fx(back);
    const PlayerMode mode = state.movPlayer.movAct;
    Object& moved = mode == PlayerMode::Bike  ? links_.bicycle.body
                    : mode == PlayerMode::Car ? links_.car.body
                                              : links_.player;
    moved.setPose(back);
    moved.snap();
    if (state.movPlayer.inVehicle()) return;
    state.menu.movOff = ControlLock::Locked;
    links_.walker.disable(); // Or its next step would begin to turn the player round again.
    run(PosTt());
}

Sequence SaveZones::PosTt() {
    co_await wait(0.1f);
    // A knock-down holds the lock until its own end.
    if (!state.movPlayer.knockedDown()) state.menu.movOff = ControlLock::Free;
}

Sequence SaveZones::PosClosePerso() {
    co_await wait(0.2f);
    // A panel that was opened again meanwhile still needs its editor.
    if (!links_.extraPack.shownSelf()) links_.persona.disable();
}

} // namespace game
