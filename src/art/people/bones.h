#pragma once

#include "engine/anim/skeleton.h"

namespace art {

using namespace engine;

/// The bones of a person. Limbs are named for the right side; `bone::left` gives their twins.
namespace bone {
enum Id : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    Collar,
    Arm,
    Forearm,
    Hand,
    Fingers,
    FingerTips,
    Thigh,
    Shin,
    Foot,
    Toes,
    FirstLeft,
    /// The face's bones slide rather than turn.
    Lids = FirstLeft + FirstLeft - Collar,
    Gaze,
    Brows,
    Smile,
    Jaw,
    /// These are moved by the cloth alone.
    HemFront,
    HemBack,
    HemRight,
    HemLeft,
    Tresses,
    TressTips,
    Count,
};

constexpr int BodyCount = Lids;
constexpr int FaceCount = HemFront - Lids;

/// A bone in the middle of the body is its own twin.
constexpr Id left(Id right) {
    if (right == HemRight) return HemLeft;
    return right >= Collar && right < FirstLeft ? Id(right + FirstLeft - Collar) : right;
}
} // namespace bone

/// The sign of x.
enum class Side { Left = -1, Right = 1 };
constexpr Side BothSides[] = {Side::Left, Side::Right};

constexpr bone::Id on(Side side, bone::Id right) {
    return side == Side::Left ? bone::left(right) : right;
}

/// Takes a point that is given for the right side to either side.
constexpr Vec3 on(Side side, Vec3 right) {
    return {right.x * float(side), right.y, right.z};
}

/// The joints of the right side and the middle, in metres. A person is modelled standing on the origin,
/// facing +z, with the arms straight down and the palms to the thighs.
namespace joint {
constexpr float Stature = 1.75f;

constexpr Vec3 Hips{0, 0.96f, 0};
constexpr Vec3 Spine{0, 1.07f, 0};
constexpr Vec3 Chest{0, 1.22f, 0};
constexpr Vec3 Neck{0, 1.44f, -0.012f};
constexpr Vec3 Head{0, 1.535f, 0};
constexpr Vec3 Collar{0.03f, 1.39f, 0};
constexpr Vec3 Shoulder{0.175f, 1.365f, 0};
constexpr Vec3 Elbow{0.175f, 1.1f, 0};
constexpr Vec3 Wrist{0.175f, 0.855f, 0};
constexpr Vec3 Knuckles{0.175f, 0.765f, 0};
constexpr Vec3 MidFingers{0.175f, 0.722f, 0};
constexpr Vec3 Hip{0.086f, 0.92f, 0};
constexpr Vec3 Knee{0.086f, 0.5f, 0};
constexpr Vec3 Ankle{0.086f, 0.085f, 0};
constexpr Vec3 Ball{0.086f, 0.015f, 0.125f};
/// Not joints: the point that a foot rocks back on, and the middle of the skull.
constexpr Vec3 Heel{0.086f, 0, -0.055f};
constexpr Vec3 Skull{0, 1.632f, 0.008f};
} // namespace joint

Skeleton humanSkeleton();

} // namespace art
