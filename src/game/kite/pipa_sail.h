#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/state/behaviour.h"

namespace game {

/// Bends the sail of the player's own-made kite under a pull, and ties the bridle where its spars cross.
class PipaSail : public Behaviour {
public:
    /// The editor's sliders that move the crossing of each model's spars, 0..100.
    struct Sliders {
        float pipa = 0;
        float raia = 0;
    };

    struct Model {
        const Object& object;
        MeshRenderer& paper;
        MeshRenderer& spars;
    };

    struct Links {
        const Object& editor; ///< Holds both models.
        Model pipa;           ///< The diamond.
        Model raia;           ///< The second model.
        Object& cabreUp;      ///< The upper end of the bridle.
    };

    PipaSail(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Pipa"), links_(links) {}

    Sliders sli;

    void fixedStep(float dt) override;

private:
    void flex(const Model& model, float pulled, float dt);
    void tieBridle(float height);

    Links links_;
    float prSpeed_ = 0; ///< How far the sail is bent, 0..100.
};

} // namespace game
