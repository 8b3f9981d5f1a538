/*
 * Runs the layers of an animation graph and writes the result into an armature. In each frame
 * every layer picks its wanted state, enters it if it is new, and advances its tracks, whose
 * weights cross-fade. Only when the armature wants a pose are the tracks mixed and the layers laid
 * over each other, the first at the bottom. The front track of a layer is its current state, and
 * much of the code relies on that.
 */
#include "engine/anim/graph_animator.h"

#include <algorithm>

namespace engine {
namespace {

/// A layer or a track that is weaker than this cannot be seen.
constexpr float Faint = 0.005f;

} // namespace

GraphAnimator::GraphAnimator(Object& object, const AnimGraph& graph, Armature& armature, float headStart)
    : Animator(object), graph_(graph), armature_(armature), headStart_(headStart), mixed_(graph.bones),
      sampled_(graph.bones) {
    for (const AnimLayer& layer : graph.layers) layers_.push_back({&layer, layer.weight, {}});
    // This gives each layer its first track, which inState and animate read without checking.
    settle();
}

void GraphAnimator::setLayerWeight(int layer, float weight) {
    if (layer < std::ssize(layers_)) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool GraphAnimator::inState(int layer, AnimName state) const {
    return layer < std::ssize(layers_) && layers_[layer].tracks.front().state->name == state;
}

void GraphAnimator::animate(float dt) {
    for (Layer& layer : layers_) {
        if (const AnimState& state = wanted(*layer.design); &state != layer.tracks.front().state)
            enter(layer, state);
        // Time runs on even in frames that make no pose, so a distant figure does not move in slow
        // motion.
        advance(layer, dt);
    }
    if (armature_.wantsPose()) pose();
}

void GraphAnimator::settle() {
    for (Layer& layer : layers_) {
        const AnimState& state = wanted(*layer.design);
        layer.tracks = {Track{&state, state.motion.advance(0, headStart_, *this), 1}};
    }
    // The first pose is made without asking wantsPose, so the bones do not stay at rest until
    // their turn comes.
    pose();
}

const AnimState& GraphAnimator::wanted(const AnimLayer& layer) const {
    for (const AnimState& state : layer.states)
        if (!state.when || state.when(*this)) return state;
    return layer.states.back();
}

void GraphAnimator::enter(Layer& layer, const AnimState& state) {
    // A loop that is still fading out comes back. Else the weakest track makes room, and leaves its weight.
    auto track = std::ranges::find(layer.tracks, &state, &Track::state);
    if (track == layer.tracks.end() || track->weight == 0 || !state.motion.loops()) {
        track = std::ranges::min_element(layer.tracks, {}, &Track::weight);
        *track = {&state, 0, track->weight};
    }
    // The entered track moves to the front and the others keep their order: A, B, C with C chosen
    // becomes C, A, B.
    std::rotate(layer.tracks.begin(), track, track + 1);
}

void GraphAnimator::advance(Layer& layer, float dt) const {
    Track& current = layer.tracks.front();
    const float weight = std::min(current.weight + dt / current.state->fadeSeconds, 1.0f);
    // The others shrink together so that the sum stays 1. If the current weight goes from 0.2 to
    // 0.45, they are scaled by 0.55 / 0.8 and fall from 0.8 to 0.55 in all. The test for 1 avoids
    // dividing zero by zero.
    const float fade = weight < 1 ? (1 - weight) / (1 - current.weight) : 0;
    for (Track& track : layer.tracks) {
        track.weight = &track == &current ? weight : track.weight * fade;
        if (track.weight > 0) track.phase = track.state->motion.advance(track.phase, dt, *this);
    }
}

/// Leaves the layer's pose in `mixed_`, and returns how much of the layer has a motion at all.
float GraphAnimator::mixTracks(const Layer& layer) {
    float covered = 0;
    for (const Track& track : layer.tracks) {
        if (track.weight < Faint || track.state->motion.empty()) continue;
        const bool first = covered == 0;
        covered += track.weight;
        track.state->motion.sample(first ? mixed_ : sampled_, track.phase, *this);
        if (first) continue;
        // Dividing by the weight so far makes a running average. Weights of 0.5, 0.3 and 0.2 mix
        // the second track in at 0.375 and the third at 0.2.
        for (int bone = 0; bone < graph_.bones; ++bone)
            mixed_[bone] = mix(mixed_[bone], sampled_[bone], track.weight / covered);
    }
    return covered;
}

void GraphAnimator::pose() {
    const std::span<Pose> bones = armature_.edit().subspan(graph_.firstBone, graph_.bones);
    mixTracks(layers_.front());
    std::ranges::copy(mixed_, bones.begin());

    for (const Layer& layer : std::span(layers_).subspan(1)) {
        // A layer that is halfway into a state without motion covers only 0.5, and so lets the
        // layers below show through by half.
        const float strength = layer.weight < Faint ? 0 : layer.weight * mixTracks(layer);
        if (strength < Faint) continue;
        const AnimLayer& design = *layer.design;
        for (int bone = 0; bone < graph_.bones; ++bone) {
            // An additive layer turns each bone in its own frame and leaves its position alone.
            const Pose target =
                design.additive ? bones[bone] * Pose{{}, mixed_[bone].rotation} : mixed_[bone];
            bones[bone] = mix(bones[bone], target, strength * (design.mask.empty() ? 1 : design.mask[bone]));
        }
    }
}

} // namespace engine
