#pragma once

#include "art/people/bones.h"
#include "engine/anim/clip.h"

namespace art {

// Places are in the person's frame. Angles (pitch, yaw, roll) and poles of limbs are given as for the
// right side, and are mirrored on the left.

struct ArmStance {
    /// Of the wrist.
    Vec3 at;
    /// Where the elbow points.
    Vec3 pole{0.35f, -0.3f, -1};
    /// Off the forearm. Negative yaw turns the palm down, and negative roll bends the hand toward its palm.
    Vec3 wrist{0, -15, 0};
    /// 0 is a flat hand and 1 a fist.
    float grip = 0.3f;
};

struct LegStance {
    /// Of the ankle.
    Vec3 at;
    /// Of the foot, in the person's frame.
    Vec3 turn{0, 8, 0};
    /// Where the knee points.
    Vec3 pole{0.12f, 0.1f, 1};
};

/// A pose as an animator thinks of it: by where the hands and feet are. The default is standing at ease.
struct Stance {
    Vec3 hips{0, 0.957f, 0};
    /// Angles. The pelvis and the head are in the person's frame; the chest is off the pelvis.
    Vec3 pelvis{};
    Vec3 chest{};
    Vec3 head{};
    ArmStance leftArm{{-0.235f, 0.858f, 0.035f}};
    ArmStance rightArm{{0.235f, 0.858f, 0.035f}};
    LegStance leftLeg{{-0.115f, joint::Ankle.y, 0}};
    LegStance rightLeg{{0.115f, joint::Ankle.y, 0}};

    ArmStance& arm(Side side) { return side == Side::Left ? leftArm : rightArm; }
    LegStance& leg(Side side) { return side == Side::Left ? leftLeg : rightLeg; }
    /// Where a point of the chest, given as modelled, has been carried to.
    Vec3 onChest(Vec3 modelled) const;
};

/// The stance at each phase, 0..1, of a movement.
using Movement = std::function<Stance(float phase)>;

struct Key {
    float seconds;
    Stance stance;
};

/// Records a movement that ends as it began.
AnimClipRef loop(float seconds, const Movement& movement);
/// Records a movement that is made once, and then held.
AnimClipRef once(float seconds, const Movement& movement);
AnimClipRef still(const Stance& stance);
/// Flows through the keys, from the first at 0 seconds to the last, and overshoots none.
Movement through(std::vector<Key> keys);

Stance between(Stance from, Stance to, float t);
/// A sine of so many turns.
float wave(float turns);
/// 0 outside `from`..`to`, and 1 inside it but for `ramp` at each end.
float during(float at, float from, float to, float ramp);
/// Adds one breath, at a phase of it.
Stance breathing(Stance stance, float phase);

} // namespace art
