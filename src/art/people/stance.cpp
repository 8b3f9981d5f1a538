#include "art/people/stance.h"

#include "engine/anim/two_bone.h"

#include <algorithm>
#include <array>
#include <bit>

namespace art {
namespace {

constexpr TwoBoneLimb ArmBones{joint::Shoulder.y - joint::Elbow.y, joint::Elbow.y - joint::Wrist.y, -1};
constexpr TwoBoneLimb LegBones{joint::Hip.y - joint::Knee.y, joint::Knee.y - joint::Ankle.y, 1};

/// A stance is nothing but numbers, which can be mixed one by one.
using Channels = std::array<float, sizeof(Stance) / sizeof(float)>;

Quat turnOn(Side side, Vec3 angles) {
    return euler(angles.x, angles.y * float(side), angles.z * float(side));
}

/// Turns a stance into the poses of the body's bones.
class Solver {
public:
    Solver(const Skeleton& skeleton, std::span<Pose> bones) : skeleton_(skeleton), bones_(bones) {}

    void solve(Stance stance) {
        placed_[bone::Hips] = bones_[bone::Hips] = {stance.hips, euler(stance.pelvis)};
        bend(bone::Spine, euler(stance.chest / 2.0f));
        bend(bone::Chest, euler(stance.chest / 2.0f));
        aim(bone::Neck, glm::slerp(placed_[bone::Chest].rotation, euler(stance.head), 0.45f));
        aim(bone::Head, euler(stance.head));
        for (const Side side : BothSides) {
            solveArm(side, stance.arm(side));
            solveLeg(side, stance.leg(side));
        }
    }

private:
    const Pose& parentOf(int id) const { return placed_[skeleton_.joints[id].parent]; }
    Vec3 rootOf(int id) const { return parentOf(id) * skeleton_.rest(id).position; }

    /// Turns a bone off its parent.
    void bend(int id, Quat turn) {
        bones_[id] = {skeleton_.rest(id).position, turn};
        placed_[id] = parentOf(id) * bones_[id];
    }
    /// Turns a bone in the person's frame.
    void aim(int id, Quat turn) { bend(id, glm::conjugate(parentOf(id).rotation) * turn); }

    void solveArm(Side side, const ArmStance& arm) {
        // The shoulder goes a little way with the hand.
        const Pose& chest = placed_[bone::Chest];
        const Vec3 hand = glm::conjugate(chest.rotation) * (arm.at - chest.position);
        bend(on(side, bone::Collar), turnOn(side, {0, -hand.z * 22, std::max(hand.y, 0.0f) * 30}));

        const auto [upper, lower] = ArmBones.reach(arm.at - rootOf(on(side, bone::Arm)), on(side, arm.pole));
        aim(on(side, bone::Arm), upper);
        // The forearm shares the twist, or the wrist would be wrung thin.
        const Vec3 halfTwist{0, arm.wrist.y / 2, 0};
        aim(on(side, bone::Forearm), lower * turnOn(side, halfTwist));
        bend(on(side, bone::Hand), turnOn(side, arm.wrist - halfTwist));
        bend(on(side, bone::Fingers), turnOn(side, {0, 0, -75 * arm.grip}));
        bend(on(side, bone::FingerTips), turnOn(side, {0, 0, -100 * arm.grip}));
    }

    void solveLeg(Side side, const LegStance& leg) {
        const auto [upper, lower] =
            LegBones.reach(leg.at - rootOf(on(side, bone::Thigh)), on(side, leg.pole));
        aim(on(side, bone::Thigh), upper);
        aim(on(side, bone::Shin), lower);
        aim(on(side, bone::Foot), turnOn(side, leg.turn));
        // Toes stay flat on the ground while the heel lifts.
        const float grounded = 1 - glm::smoothstep(0.025f, 0.09f, rootOf(on(side, bone::Toes)).y);
        bend(on(side, bone::Toes), euler(-std::clamp(leg.turn.x, 0.0f, 65.0f) * grounded, 0, 0));
    }

    const Skeleton& skeleton_;
    std::span<Pose> bones_;
    std::array<Pose, bone::BodyCount> placed_;
};

AnimClipRef record(float seconds, AnimClip::Ending ending, int intervals, const Movement& movement) {
    const Skeleton skeleton = humanSkeleton();
    return std::make_shared<AnimClip>(
        bone::BodyCount, seconds, ending, intervals,
        [&](float phase, auto bones) { Solver(skeleton, bones).solve(movement(phase)); });
}

/// Short clips are the quick ones, and need their keys closer together.
int intervalsFor(float seconds) {
    return std::max(40, static_cast<int>(seconds * 20));
}

/// The slope of a curve between two stretches: level at a turning point, so that it does not overshoot.
float slopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Vec3 Stance::onChest(Vec3 modelled) const {
    const Quat half = euler(chest / 2.0f);
    return Pose{hips, euler(pelvis)} * Pose{joint::Spine - joint::Hips, half} *
           Pose{joint::Chest - joint::Spine, half} * (modelled - joint::Chest);
}

AnimClipRef loop(float seconds, const Movement& movement) {
    return record(seconds, AnimClip::Ending::Loops, intervalsFor(seconds), movement);
}

AnimClipRef once(float seconds, const Movement& movement) {
    return record(seconds, AnimClip::Ending::Holds, intervalsFor(seconds), movement);
}

AnimClipRef still(const Stance& stance) {
    return record(1, AnimClip::Ending::Loops, 1, [&](float) { return stance; });
}

Movement through(std::vector<Key> keys) {
    return [keys = std::move(keys)](float phase) {
        const int last = static_cast<int>(keys.size()) - 1;
        const float now = phase * keys[last].seconds;
        int from = 0;
        while (from + 1 < last && keys[from + 1].seconds < now) ++from;
        const float length = keys[from + 1].seconds - keys[from].seconds;
        const float t = (now - keys[from].seconds) / length;

        Channels mixed;
        for (std::size_t channel = 0; channel < mixed.size(); ++channel) {
            const auto value = [&](int key) { return std::bit_cast<Channels>(keys[key].stance)[channel]; };
            const auto rate = [&](int key) {
                if (key < 0 || key == last) return 0.0f;
                return (value(key + 1) - value(key)) / (keys[key + 1].seconds - keys[key].seconds);
            };
            const float leaving = slopeBetween(rate(from - 1), rate(from)) * length;
            const float arriving = slopeBetween(rate(from), rate(from + 1)) * length;
            mixed[channel] = glm::mix(value(from), value(from + 1), t * t * (3 - 2 * t)) +
                             t * (1 - t) * (leaving * (1 - t) - arriving * t);
        }
        return std::bit_cast<Stance>(mixed);
    };
}

Stance between(const Stance& from, const Stance& to, float t) {
    auto mixed = std::bit_cast<Channels>(from);
    std::ranges::transform(mixed, std::bit_cast<Channels>(to), mixed.begin(),
                           [t](float a, float b) { return glm::mix(a, b, t); });
    return std::bit_cast<Stance>(mixed);
}

float wave(float turns) {
    return std::sin(2 * Pi * turns);
}

float during(float at, float from, float to, float ramp) {
    return glm::smoothstep(from, from + ramp, at) * (1 - glm::smoothstep(to - ramp, to, at));
}

Stance breathing(Stance stance, float phase) {
    stance.hips.y += 0.003f * wave(phase);
    stance.chest.x -= 1.6f * wave(phase);
    stance.head.x -= 0.8f * wave(phase - 0.1f);
    for (const Side side : BothSides) stance.arm(side).at.y += 0.004f * wave(phase - 0.1f);
    return stance;
}

} // namespace art
