#include "game/console/dev_test.h"

#include "game/console/answer.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace game {
namespace {

enum class Build { Any, Development };

/// Gives an object the scale `to` if it has exactly `from`, and else gives it `from`.
void toggleScale(Object& object, float from, float to) {
    object.setLocalScale(object.localScale().x == from ? to : from);
}

} // namespace

struct DevTest::Command {
    std::string_view word;
    Build build;
    void (*carryOut)(DevTest&);
    /// As a phone's keyboard writes it.
    std::string_view capitalised = word;
};

void DevTest::frame(float) {
    Comandos();
    if (!links_.showClock.panel.shown()) return;
    links_.showClock.minute.set(fmt::format("{} :", state.menu.clockM));
    links_.showClock.second.set(std::to_string(state.menu.clockS));
}

void DevTest::Comandos() {
    static constexpr Command Commands[]{
        {"bighead", Build::Any, [](DevTest& d) { toggleScale(d.links_.head, 1, 2); }, "Bighead"},
        {"mini", Build::Any, [](DevTest& d) { toggleScale(d.links_.player, 0.05f, 0.1f); }, "Mini"},
        {"bike", Build::Any,
         [](DevTest& d) { d.links_.bikeGo.setPosition(d.links_.player.position() + axis::Up); }, "Bike"},
        {"a1", Build::Any, [](DevTest& d) { d.run(d.teleport(1)); }},
        {"a2", Build::Any, [](DevTest& d) { d.run(d.teleport(2)); }},
        {"a3", Build::Any, [](DevTest& d) { d.run(d.teleport(3)); }},
        {"a4", Build::Any, [](DevTest& d) { d.run(d.teleport(4)); }},
        {LevelResetCommand, Build::Any, [](DevTest&) {}},
        {"cai10", Build::Development, [](DevTest& d) { d.cutAllRivals(); }},
        {"cai00", Build::Development, [](DevTest& d) { d.state.pipa.relo = KiteState::Cut; }},
        {"cai01", Build::Development, [](DevTest& d) { d.state.rig(Rig::B01).pip.relo = KiteState::Cut; }},
        {"+50", Build::Development, [](DevTest& d) { d.state.invent.hp += 50; }},
        {"-50", Build::Development, [](DevTest& d) { d.state.invent.hp -= 50; }},
        {"+bonus", Build::Development, [](DevTest& d) { d.links_.bonus(d.links_.drop.pose()); }},
        {"dinup", Build::Development, [](DevTest& d) { d.giveMoney(); }},
        {"xpup", Build::Development, [](DevTest& d) { d.state.menu.earnExperience(500); }}};

    const std::string& text = links_.consol.text();
    // Not answered, so that the console stays open and the readout keeps running.
    if (text == "adtime" || text == "Adtime") return links_.showClock.panel.show();
    for (const Command& command : Commands) {
        const bool available = command.build == Build::Any || game.developmentRun;
        if (!available || (text != command.word && text != command.capitalised)) continue;
        command.carryOut(*this);
        return Limpa();
    }
}

void DevTest::Limpa() {
    links_.consol.setText(ConsoleAnswer);
}

Sequence DevTest::teleport(int area) {
    const Vec3 to = links_.teleP.at(area - 1);
    if (Object* vehicle = ridden()) {
        // The rider goes along now, not at the vehicle's next step, so that no frame shows them left behind.
        // The controls stay the vehicle's.
        Object& player = links_.player;
        put(player, {player.position() + to - vehicle->position(), player.rotation()});
        put(*vehicle, {to, vehicle->rotation()});
        co_return;
    }
    const ControlLock found = state.menu.movOff;
    state.menu.movOff = ControlLock::Locked;
    links_.player.setPosition(to);
    co_await wait(0.1f);
    // Whoever has taken the lock meanwhile, such as a knock-down that ended, is left to hold it.
    if (state.menu.movOff == ControlLock::Locked) state.menu.movOff = found;
}

Object* DevTest::ridden() {
    switch (state.movPlayer.movAct) {
    case PlayerMode::Bike: return &links_.bikeGo;
    case PlayerMode::Car: return &links_.car;
    default: return nullptr;
    }
}

void DevTest::cutAllRivals() {
    for (int rival = 1; rival <= RivalCount; ++rival) state.rig(rigNumbered(rival)).pip.relo = KiteState::Cut;
}

void DevTest::giveMoney() {
    state.menu.din += 50;
    state.menu.bonus = Bonus::Small;
}

} // namespace game
