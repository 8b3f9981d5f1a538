/*
 * Builds a table that lets the game state be read and written by name, with keys such as
 * "Eixo.anda". Each entry carries a kind, a getter and a setter that work in doubles, and a range.
 * A `Group` adds the fields of one component, and the functions below go through the state part by
 * part, with the rigs last. The entries refer to the state itself rather than copy it, so it must
 * stay in place for as long as the table is used.
 */
#include "game/state/fields.h"

#include <fmt/format.h>

namespace game {
namespace {

// Stands for "no real limit", yet still fits an int, so a whole field can be set to either end
// without overflow.
constexpr double Huge = 1e9;

/// Lists the fields of one component.
struct Group {
    // Shared by all groups made from one another through of(), so they all fill the same table.
    std::map<std::string, Field, std::less<>>& fields;
    std::string owner;

    // Returns the group itself, so that calls can be chained. An enumeration is converted by way
    // of int, which keeps negative codes: a state of -1 reads as -1.0. Adding the same name twice
    // for one owner replaces the first entry.
    template <class T>
    Group& add(std::string_view name, T& value, Field::Kind kind, double min, double max) {
        using Number = std::conditional_t<std::is_enum_v<T>, int, T>;
        // The getter and setter capture the field that `value` refers to, so they stay valid after
        // this call returns. The setter does not check the range: min and max only travel with the
        // entry, and whoever writes must respect them. A fraction written to a whole field is cut
        // off, so 2.7 becomes 2, and a bool takes anything but 0 as true.
        fields[fmt::format("{}.{}", owner, name)] = {
            kind, [&value] { return static_cast<double>(static_cast<Number>(value)); },
            [&value](double to) { value = static_cast<T>(static_cast<Number>(to)); }, min, max};
        return *this;
    }

    Group& flag(std::string_view name, bool& value) { return add(name, value, Field::Kind::Flag, 0, 1); }
    /// A switch that is counted as 0 or 1.
    Group& bit(std::string_view name, bool& value) { return code(name, value, 0, 1); }
    Group& real(std::string_view name, float& value) {
        return add(name, value, Field::Kind::Real, -Huge, Huge);
    }
    Group& whole(std::string_view name, int& value) { return code(name, value, -Huge, Huge); }

    // For whole numbers with known limits. It also takes enumerations and bools, since add()
    // converts them.
    template <class T>
    Group& code(std::string_view name, T& value, double min, double max) {
        return add(name, value, Field::Kind::Whole, min, max);
    }

    // The controls that the car and the bike have in common. They are listed under the current
    // owner, so the same names appear once for each vehicle.
    Group& vehicle(VehicleState& s) {
        real("acel", s.acel).flag("goAcel", s.goAcel).flag("goBack", s.goBack);
        return flag("goRight", s.goRight).flag("goLeft", s.goLeft);
    }

    // Starts a new owner on the same table. The result is a temporary, which lives to the end of
    // the statement, long enough for a whole chain of calls.
    Group of(std::string other) const { return {fields, std::move(other)}; }
};

// clang-format off

void addKite(const Group& all, GameState& s) {
    // `embol` holds the number of a rig, so it runs to 12 and takes in the companion and the pro
    // rival; 0 is no rig.
    all.of("Eixo").bit("ativo", s.eixo.ativo).flag("anda", s.eixo.anda).flag("vai", s.eixo.vai)
        .flag("vem", s.eixo.vem).flag("puxa", s.eixo.puxa).flag("desb", s.eixo.desb).flag("susp", s.eixo.susp)
        .flag("fadeDesbic", s.eixo.fadeDesbic).bit("escape", s.eixo.escape).code("lastAct", s.eixo.lastAct, 0, 2)
        .code("embol", s.eixo.embol, 0, RigCount).real("dist", s.eixo.dist).code("distInt", s.eixo.distInt, 0, 5);
    all.of("Pipa").code("relo", s.pipa.relo, -1, 1).code("x1", s.pipa.x1, -1, 1).flag("hit", s.pipa.hit);
    all.of("Linha").bit("fndCol", s.linha.fndCol).bit("cutLin", s.linha.cutLin);
    all.of("Rabi").bit("onOff", s.rabi.onOff).bit("peixe", s.rabi.peixe).code("sess", s.rabi.sess, 6, 18);
    all.of("CamPipa").code("ang", s.camPipa.ang, 0, 2).flag("foco", s.camPipa.foco);
    all.of("X1arena").code("x1win", s.x1arena.x1win, -1, 1).code("final", s.x1arena.final, -1, 1);
}

void addFlow(const Group& all, GameState& s) {
    MenuState& m = s.menu;
    all.of("Menu").code("clockS", m.clockS, 0, 59).code("clockM", m.clockM, 0, 2).real("randVar", m.randVar)
        .real("rand45g", m.rand45g).real("rand90g", m.rand90g).real("rand180g", m.rand180g)
        .real("rand360g", m.rand360g).flag("pause", m.pause).code("movOff", m.movOff, 0, 2).real("iniT", m.iniT)
        .real("din", m.din).whole("dif", m.dif).flag("barOpt", m.barOpt).real("vento", m.vento)
        .code("tuto", m.tuto, -1, 1).code("bonus", m.bonus, 0, 3).whole("xpShow", m.xpShow).real("xpT", m.xpT)
        .code("bau", m.bau, -1, 1);
    all.of("GamePlay").code("ling", s.gamePlay.ling, 0, 2).bit("hud", s.gamePlay.hud);
    all.of("Som").bit("music", s.som.music);
    all.of("Grafico").code("somb", s.grafico.somb, 0, 4).code("nmap", s.grafico.nmap, 0, 2)
        .bit("efe", s.grafico.efe);
    all.of("AdsInitializer").flag("adsOn", s.adsInitializer.adsOn);
}

void addPlayer(const Group& all, GameState& s) {
    MovPlayerState& p = s.movPlayer;
    all.of("MovPlayer").code("movAct", p.movAct, 0, 11).code("hitTip", p.hitTip, 0, 2).bit("ragDoll", p.ragDoll)
        .real("airTime", p.airTime).real("colEx", p.colEx).flag("fadeMove", p.fadeMove).bit("zoomX", p.zoomX);
    all.of("UiVirtJoyLook").bit("fadeMode", s.uiVirtJoyLook.fadeMode).bit("viewEye", s.uiVirtJoyLook.viewEye)
        .real("sensi", s.uiVirtJoyLook.sensi).flag("camMove", s.uiVirtJoyLook.camMove);
    all.of("Roupa").flag("vejo", s.roupa.vejo);
    all.of("Car").vehicle(s.car).whole("stockNitro", s.car.stockNitro).bit("nitro", s.car.nitro)
        .bit("colCarOut", s.car.colCarOut);
    all.of("Bike").vehicle(s.bike).flag("goGrau", s.bike.goGrau).flag("goPeRight", s.bike.goPeRight)
        .flag("goPeLeft", s.bike.goPeLeft).real("chaoCheck", s.bike.chaoCheck);
    // Unlike `embol`, `botX1` stops at 10, the last of the rivals.
    all.of("Piso").flag("map", s.piso.map).code("botX1", s.piso.botX1, 0, RivalCount);
}

// `name` is a rig's prefix, and each part adds its own ending: for "B07" the keys begin with
// "B07eixo.", "B07pip.", "B07lin." and "B07rabi.".
void addRig(const Group& all, const std::string& name, RigState& r) {
    all.of(name + "eixo").bit("ativo", r.eixo.ativo).code("action", r.eixo.action, 0, 5)
        .code("lastAct", r.eixo.lastAct, 0, 2).whole("decide", r.eixo.decide).whole("super", r.eixo.super)
        .real("distLin", r.eixo.distLin).real("tgtDir", r.eixo.tgtDir).real("backDir", r.eixo.backDir);
    all.of(name + "pip").code("relo", r.pip.relo, -1, 1).bit("pipUp", r.pip.pipUp);
    all.of(name + "lin").whole("hp", r.lin.hp).bit("cutLin", r.lin.cutLin);
    all.of(name + "rabi").code("aparo", r.rabi.aparo, -1, 1);
}

void addCity(const Group& all, GameState& s) {
    all.of("Npc01").code("act", s.npc01.act, -1, 1).code("cmd", s.npc01.cmd, 0, 4).bit("x1", s.npc01.x1)
        .bit("teleFnd", s.npc01.teleFnd).real("dist", s.npc01.dist);
    all.of("ProAi").bit("x1", s.proAi.x1);
    all.of("Invent").flag("open", s.invent.open).code("vagaQuant", s.invent.vagaQuant, 0, SlotCount)
        .whole("hp", s.invent.hp).whole("hpSave", s.invent.hpSave).whole("shield", s.invent.shield)
        .bit("hitCrash", s.invent.hitCrash).bit("areaBuy", s.invent.areaBuy).flag("rabiOpt", s.invent.rabiOpt);
    // Slots count from 1 and are padded to two digits, giving "Invent.vaga01" to "Invent.vaga08".
    for (int slot = 1; slot <= SlotCount; ++slot)
        all.of("Invent").bit(fmt::format("vaga{:02}", slot), s.invent.vaga(slot));
    all.of("Loja").flag("open", s.loja.open).code("corLin", s.loja.corLin, 0, 12);
    // `arena` may be -1, one below the lowest `playerArea`; both end at the number of areas.
    all.of("Save").code("playerArea", s.save.playerArea, 0, AreaCount).code("arena", s.save.arena, -1, AreaCount)
        .bit("areaPipa", s.save.areaPipa).flag("x1Load", s.save.x1Load);
    all.of("Carros").code("horn", s.carros.horn, 0, TrafficCarCount);
}

// clang-format on

} // namespace

std::map<std::string, Field, std::less<>> fieldsOf(GameState& state) {
    std::map<std::string, Field, std::less<>> fields;
    // Has no owner of its own: it only passes the table on, and each function names its owners
    // through of().
    const Group all{fields, {}};
    addKite(all, state);
    addFlow(all, state);
    addPlayer(all, state);
    addCity(all, state);
    // Starts at 1 because 0 is `Rig::None`, and runs to 12 so that the companion and the pro rival
    // get the same fields as the ten rivals.
    for (int number = 1; number <= RigCount; ++number)
        addRig(all, nameOf(rigNumbered(number)), state.rig(rigNumbered(number)));
    return fields;
}

} // namespace game
