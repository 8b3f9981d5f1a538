#pragma once

#include "game/state/behaviour.h"

namespace game {

/// The game clock: an arm that turns once a second of scaled time, paused or not. At every tick it counts,
/// and draws the shared angles and the rivals' dice. It must be the first component on its trigger.
class MenuClock : public Behaviour {
public:
    /// `clockRot` is the arm.
    MenuClock(Object& object, Game& game, Object& clockRot)
        : Behaviour(object, game, "Menu"), clockRot_(clockRot) {}

    void frame(float dt) override { clockRot_.rotate(0, 0, 360 * dt); }
    void onTriggerEnter(const Collider& other) override;

private:
    void count();
    void drawEven();
    void drawOdd();
    void rollRivals(int first);

    Object& clockRot_;
};

} // namespace game
