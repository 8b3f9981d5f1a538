#pragma once

#include "engine/render/light.h"
#include "engine/ui/element.h"
#include "game/state/behaviour.h"

#include <array>

namespace game {

/// Puts the reward chest where the player will find it, offers its cash, and takes it away afterwards.
class PisoChest : public Behaviour {
public:
    static constexpr int PlaceCount = 5;

    struct Links {
        Object& group;                    ///< The chest and its zones.
        std::array<Pose, PlaceCount> adp; ///< The group's places.
        Object& bauGo;                    ///< The chest.
        Object& bauTmp;                   ///< Its lid.
        Object& cash;
        Light& cashLuz;      ///< The glow of the cash.
        Object& intoBau;     ///< What shows inside.
        Object& btnCash;     ///< The cash button.
        ui::Element& useBtn; ///< The part of it that pulses.
        const Object& peP;   ///< The player's feet.
        Spawner puff, reward;
    };

    /// How the lid lies while the chest is shut.
    static Quat shutLid() { return euler(0, -90, 90); }
    static constexpr Vec3 StowedCash{0, 0, -0.8f};

    PisoChest(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Piso"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// The reward has been taken.
    void AdPego();

private:
    /// Draws the eye to the cash button.
    Sequence BauBtn();
    /// Shuts the chest.
    Sequence CloseBau();
    /// Marks the chest as taken, once leaving its zone has had its say.
    Sequence PosPego();

    Links links_;
};

} // namespace game
