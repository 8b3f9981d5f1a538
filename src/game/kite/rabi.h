#pragma once

#include "game/kite/link_chain.h"
#include "game/state/behaviour.h"

namespace game {

/// The tail of the player's kite.
class Rabi : public Behaviour {
public:
    /// The longest tail, not counting its root on the kite.
    static constexpr int MostLinks = 18;

    Rabi(Object& object, Game& game, LinkChain::Links tail)
        : Behaviour(object, game, "Rabi"), tail_(std::move(tail)) {}

    void fixedStep(float dt) override;

private:
    LinkChain tail_;
};

} // namespace game
