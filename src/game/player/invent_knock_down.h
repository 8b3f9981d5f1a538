#pragma once

#include "engine/audio/audio_source.h"
#include "game/state/behaviour.h"

namespace game {

/// Knocks the player down after a run-over, a crash or a long fall, and brings them back at the area's
/// respawn point. It sits on the player's sensor.
class InventKnockDown : public Behaviour {
public:
    struct Links {
        /// The player's root.
        Object& teleP;
        /// Where the body is dragged to: in the frame of the car that hit it, and else in its own.
        Vec3 atropByCar;
        Vec3 atropAlone;
        /// The respawn point of each area, and first the one for no area yet.
        std::array<Pose, AreaCount + 1> areaResp;
        /// Is put on the respawned player, and so brings the vehicles back.
        Object& respTrig;
        /// Plays the hit. The body is dragged for as long as it sounds.
        AudioSource& aud;
    };

    InventKnockDown(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Invent"), links_(links) {}

    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

private:
    void knockDown(Vec3 dragTarget);
    /// Down, slow motion, getting up and the respawn.
    Sequence PosHit();

    Links links_;
    Vec3 atrop_{}; ///< Where the body is being dragged to.
    bool running_ = false;
};

} // namespace game
