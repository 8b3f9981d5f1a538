#pragma once

#include "engine/anim/anim_graph.h"
#include "engine/anim/armature.h"

#include <array>

namespace engine {

/// Plays an `AnimGraph` on an armature. Its states always move on; bones are posed when the armature wants.
class GraphAnimator : public Animator {
public:
    /// The graph must outlive the animator. It begins `headStart` seconds into its first states, so that
    /// neighbours do not move as one.
    GraphAnimator(Object& object, const AnimGraph& graph, Armature& armature, float headStart = 0);

    void setLayerWeight(int layer, float weight) override;
    bool inState(int layer, AnimName state) const override;

    /// Takes up, without fading, the states that were asked for while the scene was being made.
    void start() override { settle(); }
    void animate(float dt) override;

private:
    /// A state that is playing or fading out.
    struct Track {
        const AnimState* state = nullptr;
        float phase = 0;
        float weight = 0;
    };
    struct Layer {
        const AnimLayer* design;
        float weight;
        /// The current state first. The weights add up to 1.
        std::array<Track, 4> tracks;
    };

    void settle();
    const AnimState& wanted(const AnimLayer& layer) const;
    static void enter(Layer& layer, const AnimState& state);
    void advance(Layer& layer, float dt) const;
    float mixTracks(const Layer& layer);
    void pose();

    const AnimGraph& graph_;
    Armature& armature_;
    float headStart_;
    std::vector<Layer> layers_;
    std::vector<Pose> mixed_;
    std::vector<Pose> sampled_;
};

} // namespace engine
