/*
 * Plays at random in search of broken states, and reports one by throwing Breakage. Each round of
 * play does one act, waits a random while, checks the world and notes the situation. The fingers
 * keep their places between rounds, so presses and drags overlap with keys and with each other.
 * wander moves the player only when on foot and free, and getBackOnFoot works toward that same
 * state by trying the ways out again and again.
 */
#include "drive/monkey.h"

#include "engine/math/bounds.h"

#include <fmt/format.h>

namespace drive {
namespace {

using Pointer = PointerEvent::Kind;

// Serves two tests: at a height of 7, an errand's place counts as out of use, but a player there
// is a breakage.
constexpr Bounds District{{-2, 8, -2}, {258, 60, 258}};

/// A place where something can be done, and the taps that begin it. By chance alone, the monkey would
/// seldom get into a vehicle or a duel.
struct Errand {
    const char* place;
    std::array<std::string_view, 2> taps;
};

constexpr std::array<std::string_view, 2> TakeKite{"MovPlayer.InventOn", "Invent.InvReady"};
constexpr Errand Errands[]{
    {"Campo1", TakeKite},
    {"Campo2", TakeKite},
    {"Campo3", TakeKite},
    {"Campo4", TakeKite},
    {"AreaBuy", {"MovPlayer.InventOn"}},
    {"BikeEnter", {"Bike.BikeEntra"}},
    {"EnterCar01", {"Car.CarEntra"}},
    {"EnterCar02", {"Car.CarEntra"}},
    {"Npc01", {"Npc01.Comandos"}},
    {"Npc01", {"Npc01.Comandos", "Npc01.Cmd03"}},
    {"ProAi", {"ProAi.Gox1"}},
    {"B03bot", {"ProAi.Gox1"}},
    {"BauNear", {}},
};

/// What closes, ends or leaves something, the innermost first.
constexpr const char* WaysOut[]{
    "HouseAds.CloseCard", "Menu.CancelSair",   "Menu.Resume",     "Menu.SaiTela",  "Menu.DevOff",
    "Loja.FechaLoja",     "Save.ClosePersona", "Invent.FechaInv", "Piso.MapOff",   "Npc01.ExitCmd",
    "Tuto.FechaTuto",     "Bike.BikeSai",      "Car.CarSai",      "Eixo.puxEmbol", "TelaIni.ConfCancel",
    "TelaIni.StartTeste", "TelaIni.Single",    "TelaIni.Volta",   "Hard.Pula"};

/// The program would end; and the city and the vehicles are left only seldom, or the monkey would never
/// get far in them.
bool shunned(const ui::Control& control, Random& random) {
    for (const std::string& operation : control.operations()) {
        if (operation == "TelaIni.Sair") return true;
        // Drawn anew for each press, so about nine in ten are dropped. Only the end of the name
        // counts: Bike.BikeSai matches, Menu.SaiTela does not.
        if (operation == "Menu.PauseOn" || operation == "Menu.SairTelaIni" || operation.ends_with("Sai"))
            return !random.chance(0.1f);
    }
    return false;
}

bool setsGraphics(const ui::Control& control) {
    return std::ranges::any_of(control.operations(), [](const std::string& operation) {
        return operation.starts_with("Grafico.") && operation != "Grafico.SaiGrafico";
    });
}

} // namespace

void Monkey::play(float seconds) {
    // The end is tested only between rounds, so a long pause or errand may run past it.
    for (const double end = pilot_.secondsPlayed() + seconds; pilot_.secondsPlayed() < end;) {
        act();
        const float pause = random_.chance(0.04f) ? random_.real(1, 8) : random_.real(0.02f, 0.4f);
        pilot_.wait(pause);
        checkWorld();
        // The situation is read once, after the pause, and stands for the whole of it.
        noteVisit(pause);
    }
}

void Monkey::act() {
    // One draw shared out by rising limits: 86% fingers, 9% keys, 1% letting go, 1% a way out, and
    // the last 3% an errand.
    const float choice = random_.real(0, 1);
    if (choice < 0.86f) return useFinger(random_.below(FingerCount));
    if (choice < 0.95f) return useKey();
    if (choice < 0.96f) return letGo();
    if (choice < 0.97f) return tryWayOut();
    wander();
}

void Monkey::useFinger(int finger) {
    std::optional<Vec2>& place = fingers_.at(finger);
    // A finger that is down slides one time in four and otherwise lifts; only one that is up goes
    // on to press something.
    if (place && random_.chance(0.25f)) {
        *place += Vec2(random_.real(-120, 120), random_.real(-120, 120));
        return pilot_.touch(finger, Pointer::Move, *place);
    }
    // The exchange empties the record as it hands over the last place, so this finger's next turn
    // is a new press.
    if (place) return pilot_.touch(finger, Pointer::Up, *std::exchange(place, std::nullopt));

    const std::vector<ui::PlacedControl> controls = pilot_.app().canvas().visibleControls();
    if (controls.empty()) return;
    const ui::PlacedControl& target = random_.pick(controls);
    // Keeps a tenth of the control's size away from its edges: from 100 to 200 across, the point
    // falls between 110 and 190.
    const Vec2 point =
        glm::mix(target.min, target.max, Vec2(random_.real(0.1f, 0.9f), random_.real(0.1f, 0.9f)));
    // Another control may lie over the one picked, so the refusals judge what the touch would
    // reach. Where nothing is reached, the touch still goes down.
    const ui::Control* reached = pilot_.app().canvas().controlAt(point);
    if (reached && (shunned(*reached, random_) || (keepsGraphics && setsGraphics(*reached)))) return;
    // Recorded only after the refusals; otherwise a refused finger would later send a Move or Up
    // with no Down before it.
    place = point;
    pilot_.touch(finger, Pointer::Down, point);
}

void Monkey::useKey() {
    pilot_.key(random_.pick(std::string_view("WASDCV ")), random_.chance(0.35f));
}

void Monkey::wander() {
    if (!onFootAndFree()) return;
    const Errand& errand = random_.pick(Errands);
    const Object& place = pilot_.object(errand.place);
    if (!place.shown() || !District.contains(place.position())) return; // Parked out of use.
    letGo();
    pilot_.go(place.position() + Vec3(random_.real(-0.5f, 0.5f), 0.1f, random_.real(-0.5f, 0.5f)));
    // The controls are asked for one by one, as each tap may change what shows; one that cannot be
    // tapped is passed over.
    for (const std::string_view operation : errand.taps)
        if (pilot_.canTap(operation)) pilot_.taps({operation});
    for (const char* onward : {"Eixo.vaiOn", "Bike.AcelOn", "Car.AcelOn"})
        if (pilot_.canTap(onward)) pilot_.hold(onward, random_.real(1, 10));
}

void Monkey::letGo() {
    // Goes together with emptying the record, or a finger would later move or lift a touch from
    // before the interruption.
    pilot_.app().handle(InterruptEvent{});
    fingers_ = {};
}

void Monkey::checkWorld() {
    for (const auto& object : pilot_.scene().objects()) {
        const Vec3 position = object->position();
        // One sum tests all four numbers, as a NaN or an infinity in any of them carries through;
        // opposite infinities add up to NaN.
        if (!std::isfinite(position.x + position.y + position.z + object->rotation().w))
            throw Breakage(fmt::format("the place of {} is not a number", object->name));
    }
    if (pilot_.app().sceneId() != game::SceneId::Stage00) return;
    if (const Vec3 player = pilot_.where("Player"); !District.contains(player))
        throw Breakage(
            fmt::format("the player is outside the world, at {} {} {}", player.x, player.y, player.z));
}

void Monkey::noteVisit(float seconds) {
    if (pilot_.app().sceneId() != game::SceneId::Stage00) return;
    const game::GameState& state = pilot_.state();
    // These can hold at once, and area and mode are counted besides, so the visits add up to more
    // than the time noted.
    const std::pair<const char*, bool> situations[]{{"duel", state.pipa.x1 != game::DuelState::None},
                                                    {"tangle", state.eixo.embol != game::Rig::None},
                                                    {"knock-down", state.movPlayer.knockedDown()},
                                                    {"shop", state.loja.open},
                                                    {"wheel", state.invent.open},
                                                    {"map", state.piso.map},
                                                    {"pause", state.menu.pause}};
    for (const auto& [name, holds] : situations)
        if (holds) visits_[name] += seconds;
    visits_[fmt::format("area {}", state.save.playerArea)] += seconds;
    visits_[fmt::format("mode {}", static_cast<int>(state.movPlayer.movAct))] += seconds;
}

bool Monkey::onFootAndFree() {
    const game::GameState& state = pilot_.state();
    return pilot_.app().sceneId() == game::SceneId::Stage00 && state.movPlayer.onFoot() &&
           state.menu.movOff == game::ControlLock::Free && pilot_.canTap("Menu.PauseOn") && !state.piso.map;
}

void Monkey::tryWayOut() {
    // At most one tap a call, because the tap may change which ways out show; getBackOnFoot waits
    // and calls again.
    for (const char* way : WaysOut)
        if (pilot_.canTap(way)) return pilot_.tap(way);
    if (pilot_.canTap("Eixo.vemOn")) return pilot_.hold("Eixo.vemOn", 2);
    if (pilot_.canTap("Eixo.Deslocar")) pilot_.tap("Eixo.Deslocar");
}

void Monkey::getBackOnFoot() {
    constexpr int MostAttempts = 200;
    letGo();
    // The waits alone come to 200 times 0.3, or 60 seconds, before this gives up. The test comes
    // first, so a player already free taps nothing.
    for (int attempt = 0; attempt < MostAttempts; ++attempt) {
        if (onFootAndFree()) return;
        tryWayOut();
        pilot_.wait(0.3f);
    }
    const game::GameState& state = pilot_.state();
    throw Breakage(fmt::format("no way back on foot from mode {} with lock {}",
                               static_cast<int>(state.movPlayer.movAct),
                               static_cast<int>(state.menu.movOff)));
}

} // namespace drive
