#pragma once

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The pro rival, who invites the player to a duel. He also stands in for any rival who is challenged.
class ProAi : public Behaviour {
public:
    /// Skin, shirt and trousers.
    using Skin = std::array<MaterialRef, 3>;

    struct Invitation {
        Object& panel;
        /// The accept button pulses, and its picture changes at each turn.
        ui::Element& accept;
        ui::Image& picture;
        TextureRef shrinking, growing;
    };
    struct Links {
        /// His place in each area.
        std::array<Vec3, AreaCount> proArea;
        Object& botT; ///< His body, which turns.
        const Renderer& botRend;
        Animator& anim;
        Object& proPack;   ///< His kite rig.
        Object& badge;     ///< Floats over his head while he is free.
        Invitation x1Diag; ///< The invitation.
        Skin matSkin;
        std::array<Skin, RivalCount> botSkin;
        /// Gives him a rival's build and clothes, or with `Rig::Pro` his own.
        std::function<void(Rig)> dressAs;
        /// The trigger that is put on the player at the close of a duel, to have him recoloured.
        Object& trigMovel;
        const Object& player;
    };

    /// The object is his root.
    ProAi(Object& object, Game& game, Links links);

    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Accepts the duel.
    void Gox1();
    /// Declines it.
    void Nox1();
    /// Closes the invitation.
    void FechaDiag();

private:
    bool playerIsFree() const;
    void idle(float dt);
    void pulseAcceptButton(float dt);
    void returnToSpot();
    void duel();
    void leaveDuel();
    void wear(Rig look);
    /// Follows the acceptance.
    Sequence PosGo();

    Links links_;
    Rig look_ = Rig::Pro;
    bool duelled_ = false;
};

} // namespace game
