#pragma once

#include "engine/base/refs.h"
#include "engine/render/material.h"
#include "game/city/area_poses.h"
#include "game/state/behaviour.h"

namespace game {

/// Keeps the player's area, and brings along what follows the player from one to the next.
class SaveAreas : public Behaviour {
public:
    /// Something that has a place in every area.
    struct Movable {
        Object& object;
        AreaPoses places;
    };

    struct Links {
        Numbered<Object, AreaCount> areaGo; ///< Only the current area's is shown.
        Movable barraca;                    ///< The kite stall; the first area has the shop instead.
        Movable atendTgt;                   ///< The attendant.
        Movable bkResp;                     ///< The bicycle.
        Movable proArea;                    ///< The pro rival.
        /// The pro rival's skin, hair, shirt and shorts.
        std::array<MaterialRef, 4> skin;
        /// Six for skin, then five for hair; clothes take any from the eighth on.
        std::array<Color, 21> cor;
    };

    SaveAreas(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Save"), links_(links) {}

    void onTriggerEnter(const Collider& other) override;

    /// Puts the stall and its attendant in the current area.
    void BarracaTgt();

private:
    void changeArea(int area);
    /// Ends the pulse that sends the rivals to their spots.
    Sequence ZeraArena();
    /// Brings the bicycle, unless it is being ridden.
    Sequence RespBike();
    /// Brings the pro rival, in new colours.
    Sequence ProTroca();

    Links links_;
};

} // namespace game
