#pragma once

#include "engine/render/renderer.h"
#include "game/rivals/rig_table.h"

namespace game {

/// The body of a rig's kite: launches it, lets it fall when cut, and launches another in time.
class RigPip : public KiteBody {
public:
    struct Links {
        /// The designs, in the order that the rigs' table counts them.
        std::vector<TextureRef> tex;
        /// The kite's animator runs only while its sail is seen.
        Component& anim;
        const Renderer& sail;
    };

    RigPip(Object& assembly, Game& game, Rig rig, Parts parts, Links links);

    void start() override;
    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Launches a kite of a new design, on a new line.
    void Retomada();

private:
    int freshStrength();
    void stepCut(float dt);
    void timeRelaunch();
    bool duelWantsKite() const;
    void fall(float dt);
    /// The loose kite was caught on the player's line.
    void Aparada();
    /// Follows a catch.
    Sequence PosAparo();

    const Rig rig_;
    RigState& own_ = state.rig(rig_);
    const RigHabits& habits_ = habitsOf(rig_);
    Links links_;
    float reloTime_ = 0; ///< Seconds since the cut.
};

} // namespace game
