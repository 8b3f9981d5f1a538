#pragma once

#include "engine/anim/skeleton.h"

#include <functional>
#include <memory>

namespace engine {

/// The movement of a run of bones, each relative to its parent, in evenly spaced keys.
class AnimClip {
public:
    enum class Ending { Loops, Holds };
    /// Fills in the bones at a phase of the clip, 0..1.
    using Poser = std::function<void(float phase, std::span<Pose> bones)>;

    /// Records `poser` at both ends of each of `intervals` steps.
    AnimClip(int bones, float seconds, Ending ending, int intervals, const Poser& poser);

    float seconds() const { return seconds_; }
    Ending ending() const { return ending_; }
    /// Moves `bones` toward the clip's pose at `phase`; all the way at weight 1.
    void mixInto(std::span<Pose> bones, float phase, float weight) const;

private:
    std::vector<Pose> keys_;
    int bones_;
    int intervals_;
    float seconds_;
    Ending ending_;
};

using AnimClipRef = std::shared_ptr<const AnimClip>;

} // namespace engine
