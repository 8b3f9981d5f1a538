#pragma once

#include "engine/ui/controls.h"
#include "game/state/behaviour.h"

namespace game {

/// The console's commands. Each is carried out as soon as the field holds it, and answered there.
class DevTest : public Behaviour {
public:
    /// The readout of the game clock.
    struct ClockView {
        Object& panel;
        ui::Text& minute;
        ui::Text& second;
    };

    struct Links {
        ui::TextField& consol; ///< The console's field.
        Object& player;
        std::array<Vec3, AreaCount> teleP; ///< Where to go in each area.
        Spawner bonus;                     ///< Makes a money pick-up.
        const Object& drop;                ///< Where it appears.
        ClockView showClock;
        Object& head;
        Object& bikeGo; ///< The bicycle.
        Object& car;
    };

    DevTest(Object& object, Game& game, Links links)
        : Behaviour(object, game, "DevTest"), links_(std::move(links)) {}

    void frame(float dt) override;

    /// Carries out the command that the field holds, if any.
    void Comandos();
    /// Answers it.
    void Limpa();

private:
    struct Command;

    /// Takes the player to an area's flying ground, on the vehicle if they ride or drive one.
    Sequence teleport(int area);
    Object* ridden();
    void cutAllRivals();
    void giveMoney();

    Links links_;
};

} // namespace game
