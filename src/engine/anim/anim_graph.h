#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/clip.h"

#include <optional>

namespace engine {

/// A clip, or several along a parameter, of which the two nearest are mixed and kept in step.
class Motion {
public:
    struct Point {
        float at;
        AnimClipRef clip;
    };

    /// Nothing: the layers below show through.
    Motion() = default;
    Motion(AnimClipRef clip) : points_{{0, std::move(clip)}} {}
    /// The points are in rising order.
    Motion(AnimName parameter, std::vector<Point> points)
        : parameter_(parameter), points_(std::move(points)) {}

    /// If set, the motion does not play by itself: this parameter winds it, by one loop in 360.
    std::optional<AnimName> woundBy;

    bool empty() const { return points_.empty(); }
    bool loops() const { return empty() || points_.front().clip->ending() == AnimClip::Ending::Loops; }
    /// The phase `dt` seconds after `phase`.
    float advance(float phase, float dt, const Animator& parameters) const;
    void sample(std::span<Pose> bones, float phase, const Animator& parameters) const;

private:
    struct Between {
        const AnimClip& low;
        const AnimClip& high;
        float share;
    };
    Between locate(const Animator& parameters) const;

    std::optional<AnimName> parameter_;
    std::vector<Point> points_;
};

struct AnimState {
    using Condition = std::function<bool(const Animator&)>;

    AnimName name;
    Motion motion;
    /// Without one the state is always wanted.
    Condition when;
    /// How long the state takes to replace the one before.
    float fadeSeconds = 0.2f;
};

struct AnimLayer {
    /// The layer is in the first state that is wanted, or else in the last.
    std::vector<AnimState> states;
    /// How much the layer moves each bone; all of them fully if empty.
    std::vector<float> mask;
    /// The weight that the layer begins with.
    float weight = 1;
    /// Turns the bones further, instead of replacing what the layers below have done.
    bool additive = false;
};

/// How a run of a skeleton's bones answers to parameters. The first layer always has a motion.
struct AnimGraph {
    int firstBone;
    int bones;
    std::vector<AnimLayer> layers;
};

} // namespace engine
