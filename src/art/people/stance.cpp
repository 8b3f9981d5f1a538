/*
 * Turns a stance, which says where the hands, feet and trunk are, into the turns of the body's
 * bones, and records movements as clips that way. `loop`, `once` and `still` go through `record`,
 * which solves the stance that the movement gives for a phase. `through` and `between` mix stances
 * as flat lists of numbers from `channelsOf`, and count on its order being the same for any
 * stance.
 */
#include "art/people/stance.h"

#include "engine/anim/two_bone.h"

#include <algorithm>
#include <array>

namespace art {
namespace {

constexpr TwoBoneLimb ArmBones{joint::Shoulder.y - joint::Elbow.y, joint::Elbow.y - joint::Wrist.y, -1};
constexpr TwoBoneLimb LegBones{joint::Hip.y - joint::Knee.y, joint::Knee.y - joint::Ankle.y, 1};

/// Every number of a stance, so that they can be mixed one by one.
std::vector<float*> channelsOf(Stance& stance) {
    // The pointers hold only while the stance stays where it is. There are 50 of them. A field
    // left out here would keep its default in `through`, and the value of `from` in `between`.
    std::vector<float*> channels{&stance.leftArm.grip, &stance.rightArm.grip};
    const auto add = [&](auto&... vectors) {
        (channels.insert(channels.end(), {&vectors.x, &vectors.y, &vectors.z}), ...);
    };
    add(stance.hips, stance.pelvis, stance.chest, stance.head);
    for (const Side side : BothSides) {
        add(stance.arm(side).at, stance.arm(side).pole, stance.arm(side).wrist);
        add(stance.leg(side).at, stance.leg(side).turn, stance.leg(side).pole);
    }
    return channels;
}

// A mirror image in the plane x = 0 reverses yaw and roll but not pitch.
Quat turnOn(Side side, Vec3 angles) {
    return euler(angles.x, angles.y * float(side), angles.z * float(side));
}

/// Turns a stance into the poses of the body's bones.
class Solver {
public:
    Solver(const Skeleton& skeleton, std::span<Pose> bones) : skeleton_(skeleton), bones_(bones) {}

    // `bones_` holds poses off the parent, and `placed_` the same poses in the person's frame. A
    // parent must be solved before its children, which read its place from `placed_`.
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
        // A hand 0.5 m in front of the chest joint and 0.3 m above it gives a yaw of -11 degrees
        // and a roll of 12. The collar bone is turned first, because the reach below starts from
        // where it carries the shoulder.
        bend(on(side, bone::Collar), turnOn(side, {0, -hand.z * 22, std::max(hand.y + 0.1f, 0.0f) * 30}));

        const auto [upper, lower] = ArmBones.reach(arm.at - rootOf(on(side, bone::Arm)), on(side, arm.pole));
        aim(on(side, bone::Arm), upper);
        // The forearm shares the twist, or the wrist would be wrung thin.
        const Vec3 halfTwist{0, arm.wrist.y / 2, 0};
        aim(on(side, bone::Forearm), lower * turnOn(side, halfTwist));
        // The hand keeps the other half of the twist: with the default yaw of -15, each has -7.5.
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
        // For a foot pitched 30 degrees, the toes bend back by 30 while their joint is at 25 mm or
        // lower, by 15 at 57.5 mm, and not at all from 90 mm up. The foot is aimed before this, as
        // it decides that height.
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
    // The harmonic mean leans toward the gentler slope: 1 and 3 give 1.5. The test also keeps the
    // divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// A smooth curve through (time, value) points, which starts and ends at rest.
float valueAt(const std::vector<Vec2>& points, float time) {
    // Needs at least two points, with rising times.
    const int last = static_cast<int>(points.size()) - 1;
    const auto rate = [&](int from) {
        if (from < 0 || from == last) return 0.0f;
        return (points[from + 1].y - points[from].y) / (points[from + 1].x - points[from].x);
    };
    int from = 0;
    while (from + 1 < last && points[from + 1].x < time) ++from;
    const float length = points[from + 1].x - points[from].x;
    const float t = (time - points[from].x) / length;
    // Slopes are per second, but t crosses the stretch from 0 to 1, hence `length`. Through (0,
    // 0), (1, 1) and (2, 2), the value at 0.5 is 0.375, since the curve leaves at rest and arrives
    // with a slope of 1.
    const float leaving = slopeBetween(rate(from - 1), rate(from)) * length;
    const float arriving = slopeBetween(rate(from), rate(from + 1)) * length;
    return glm::mix(points[from].y, points[from + 1].y, t * t * (3 - 2 * t)) +
           t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

} // namespace

Vec3 Stance::onChest(Vec3 modelled) const {
    // These steps repeat those of `Solver::solve` from the hips to the chest, halved angle
    // included, and the two must change together.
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

// Needs at least two keys, in order of time. Angles are mixed as plain numbers, so a yaw from 170
// to -170 swings through 0 and not the short way round.
Movement through(std::vector<Key> keys) {
    std::vector<std::vector<Vec2>> curves(channelsOf(keys.front().stance).size());
    for (Key& key : keys)
        for (auto curve = curves.begin(); const float* value : channelsOf(key.stance))
            (curve++)->push_back({key.seconds, *value});

    return [curves, seconds = keys.back().seconds](float phase) {
        Stance stance;
        for (auto curve = curves.begin(); float* value : channelsOf(stance))
            *value = valueAt(*curve++, phase * seconds);
        return stance;
    };
}

Stance between(Stance from, Stance to, float t) {
    const std::vector<float*> targets = channelsOf(to);
    for (auto target = targets.begin(); float* value : channelsOf(from))
        *value = glm::mix(*value, **target++, t);
    return from;
}

float wave(float turns) {
    return std::sin(2 * Pi * turns);
}

// From 0.2 to 0.6 with a ramp of 0.1, this is 0.5 at 0.25, 1 from 0.3 to 0.5, and 0 again at 0.6.
// The ramp must be above zero, and at most half the span if 1 is to be reached.
float during(float at, float from, float to, float ramp) {
    return glm::smoothstep(from, from + ramp, at) * (1 - glm::smoothstep(to - ramp, to, at));
}

Stance breathing(Stance stance, float phase) {
    stance.hips.y += 0.003f * wave(phase);
    stance.chest.x -= 1.6f * wave(phase);
    stance.head.x -= 0.8f * wave(phase - 0.1f);
    // The places of the hands are in the person's frame, so they would not rise with the chest by
    // themselves. They follow a tenth of a breath late.
    for (const Side side : BothSides) stance.arm(side).at.y += 0.004f * wave(phase - 0.1f);
    return stance;
}

} // namespace art
