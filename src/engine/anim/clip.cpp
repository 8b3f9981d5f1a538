/*
 * Records a pose function into a flat array, one run of bones after another, and plays it back by
 * mixing the two keys around a phase.
 */
#include "engine/anim/clip.h"

#include <algorithm>

namespace engine {

AnimClip::AnimClip(int bones, float seconds, Ending ending, int intervals, const Poser& poser)
    : keys_(bones * (intervals + 1)), bones_(bones), intervals_(intervals), seconds_(seconds),
      ending_(ending) {
    for (int key = 0; key <= intervals; ++key)
        poser(float(key) / float(intervals), std::span(keys_).subspan(key * bones, bones));
}

void AnimClip::mixInto(std::span<Pose> bones, float phase, float weight) const {
    const float at = std::clamp(phase, 0.0f, 1.0f) * float(intervals_);
    // At phase 1 with 10 intervals this picks key 9 and a share of 1, so that `after` stays inside
    // the array.
    const int key = std::min(static_cast<int>(at), intervals_ - 1);
    const Pose* before = &keys_[key * bones_];
    const Pose* after = before + bones_;
    for (int bone = 0; bone < bones_; ++bone) {
        const Pose pose = mix(before[bone], after[bone], at - float(key));
        bones[bone] = weight < 1 ? mix(bones[bone], pose, weight) : pose;
    }
}

} // namespace engine
