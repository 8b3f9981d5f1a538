#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "game/state/behaviour.h"

namespace game {

/// How a loose kite tumbles: toward three of the clock's shared random angles, at a rate.
struct Tumble {
    float MenuState::*pitch, MenuState::*yaw, MenuState::*roll;
    float rate;

    void turn(Object& kite, const MenuState& menu, float dt) const {
        kite.approachRotation(euler(menu.*pitch, menu.*yaw, menu.*roll), rate, dt);
    }
};

/// What every kite's body does: it hangs on its flight axis, falls when cut, and leaves a copy where it
/// lands. It lives on the kite assembly, whose trigger feels for the ground.
class KiteBody : public Behaviour {
public:
    /// The kite that lies on the ground to be picked up.
    struct LandedCopy {
        Object& clone;
        Collider& bcol;
        RigidBody& rbody;
        MaterialRef mat;
    };

    struct Parts {
        Object& eixoDock;  ///< The mount on the flight axis.
        Object& kite;      ///< What is seen of the assembly.
        MaterialRef mat;   ///< Carries its design.
        const Object& cai; ///< What a loose kite drifts toward.
        LandedCopy copy;
    };

protected:
    /// Where a cut kite has ended.
    enum class Ending { None, Landed, Caught };

    KiteBody(Object& assembly, Game& game, std::string label, Parts parts);

    /// Shows the kite on its mount.
    void launch();
    void dock() { object().dockTo(parts.eixoDock); }
    void release();
    bool loose() const { return solo == Ending::None && !object().parent(); }
    /// One step of the way down. True once the kite is under the world.
    bool drift(float rate, LastAct lastAct, const Tumble& tumble, float dt);
    /// Swaps the kite for its copy, which drops and then lies still.
    void land();
    /// Takes a copy that fell out of the world out of play.
    void parkLostCopy(Vec3 parking);

    Parts parts;
    Ending solo = Ending::None;

private:
    /// Follows a landing.
    Sequence PosSolo();
    void freezeCopy(bool frozen);
};

} // namespace game
