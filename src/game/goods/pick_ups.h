#pragma once

#include "engine/physics/collider.h"
#include "game/state/behaviour.h"

namespace game {

/// Something that the player takes by touching it. It is taken once, and is gone a moment later.
class PickUp : public Behaviour {
public:
    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;

protected:
    PickUp(Object& object, Game& game, std::string label, Collider& trigger)
        : Behaviour(object, game, std::move(label)), trigger_(trigger) {}

    virtual void pay() {}

private:
    Sequence vanish();

    Collider& trigger_;
    bool taken_ = false;
    int stepsSinceTaken_ = 0;
};

/// A kite that is handed to the player; the inventory stores it.
class PipExtra : public PickUp {
public:
    static constexpr const char* Tag = "PipExt";

    PipExtra(Object& object, Game& game, Collider& trigger, const Object& player)
        : PickUp(object, game, "PipExtra", trigger), player_(player) {}

    void frame(float /*dt*/) override { object().setPosition(player_.position()); }

private:
    const Object& player_;
};

/// A coin.
class RandBonus : public PickUp {
public:
    static constexpr const char* Tag = "Bonus";

    RandBonus(Object& object, Game& game, Collider& trigger) : PickUp(object, game, "RandBonus", trigger) {}

private:
    void pay() override { state.menu.din += 1; }
};

} // namespace game
