#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/state/behaviour.h"

namespace game {

/// A pedestrian, who walks a loop of waypoints. It sits on the person's root, with their trigger.
class Pedestre : public Behaviour {
public:
    enum class Kind { Man = 1, Woman, Elder };

    struct Gait {
        float speed;
        /// How far the root is above a pavement.
        float baseOffset;
    };
    static constexpr Gait gaitOf(Kind kind) {
        constexpr Gait Gaits[]{{1.7f, 0}, {1.6f, 0}, {1.3f, -0.9f}};
        return Gaits[static_cast<int>(kind) - 1];
    }

    struct Links {
        Kind pedTip;
        int dest;                ///< The first waypoint.
        std::vector<Vec3> pedWp; ///< The waypoints.
        Collider& colBox;        ///< The arrival box, which is moved to each of them.
        NavAgent& nav;
        Animator& anim;
        Component& headAnim; ///< The face; switched only for a woman.
        Component& hairFx;   ///< Her hair.
        Component& opti;     ///< Tells whether the person is seen; off while they are halted.
        Collider& bodyCol;
        Spawner fx; ///< The blow of the player's car.
    };

    Pedestre(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Pedestre"), links_(std::move(links)) {}

    void start() override { NextWayP(); }
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
    void onVisible() override;
    void onInvisible() override;

private:
    bool isWoman() const { return links_.pedTip == Kind::Woman; }
    /// Heads for the next waypoint.
    void NextWayP();
    /// Walks.
    void Andar();
    void meetPlayersCar();
    /// Falls, and gets up again.
    Sequence PosQueda();

    Links links_;
};

} // namespace game
