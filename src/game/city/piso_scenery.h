#pragma once

#include "engine/base/refs.h"
#include "game/state/behaviour.h"

namespace game {

/// Brings the scenery to life where the player is, and lets the rest be.
class PisoScenery : public Behaviour {
public:
    /// One look for while the player is outside a zone, and one for inside.
    struct Swap {
        Object& outside;
        Object& inside;
    };

    struct Links {
        Refs<Component, 4> atendAnim;       ///< The attendants' animators.
        Component& hairFx;                  ///< An attendant's hair.
        Numbered<Object, 4> exDeco;         ///< The shop's decorations.
        Numbered<Object, AreaCount> transi; ///< What each area shows of itself to the others.
        std::array<Swap, 2> zonaTroca;      ///< Swapped by "ZT01" and "ZT02".
        Numbered<Object, 2> zonaEntrada;    ///< Shown inside "ZTe01" and "ZTe02".
    };

    PisoScenery(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Piso"), links_(links) {}

    void start() override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override { cross(other, false); }

private:
    void cross(const Collider& zone, bool inside);
    void swap(int zone, bool inside);

    Links links_;
};

} // namespace game
