#pragma once

#include "game/state/behaviour.h"

#include <array>

namespace game {

/// Turns the player back at the edges of the map, and answers the zones of vehicles, duels and traffic.
class SaveZones : public Behaviour {
public:
    static constexpr int LimitCount = 4;

    struct Vehicle {
        Object& body;
        Component& rules;
    };

    struct Links {
        std::array<Pose, LimitCount> lmtT; ///< Where each limit sends the player.
        Object& player;
        Component& walker;
        Vehicle bicycle;
        Vehicle car;
        Spawner fx;         ///< The flash of a turn-back.
        Component& persona; ///< The appearance editor.
        Object& extraPack;  ///< The clothes panel.
    };

    SaveZones(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Save"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Opens the clothes panel.
    void Personaliza();
    /// Closes it.
    void ClosePersona();

private:
    /// Sends the player, or the vehicle in use, back from a limit.
    void TeleTgt(int lmt);
    /// Frees the controls after a turn-back on foot.
    Sequence PosTt();
    /// Switches the editor off, once it has seen its panel close.
    Sequence PosClosePerso();

    Links links_;
};

} // namespace game
