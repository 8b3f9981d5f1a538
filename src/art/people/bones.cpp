/*
 * Builds the skeleton of a person from a table that names right and middle bones, and mirrors it
 * to get the left ones. The result is indexed by bone::Id, so the order of the rows is free.
 */
#include "art/people/bones.h"

namespace art {
namespace {

struct Row {
    bone::Id id;
    bone::Id parent;
    Vec3 position;
};

// The face's bones all rest on the head's joint, since they are moved by offsets from it.
constexpr Row Rows[] = {
    {bone::Spine, bone::Hips, joint::Spine},
    {bone::Chest, bone::Spine, joint::Chest},
    {bone::Neck, bone::Chest, joint::Neck},
    {bone::Head, bone::Neck, joint::Head},
    {bone::Collar, bone::Chest, joint::Collar},
    {bone::Arm, bone::Collar, joint::Shoulder},
    {bone::Forearm, bone::Arm, joint::Elbow},
    {bone::Hand, bone::Forearm, joint::Wrist},
    {bone::Fingers, bone::Hand, joint::Knuckles},
    {bone::FingerTips, bone::Fingers, joint::MidFingers},
    {bone::Thigh, bone::Hips, joint::Hip},
    {bone::Shin, bone::Thigh, joint::Knee},
    {bone::Foot, bone::Shin, joint::Ankle},
    {bone::Toes, bone::Foot, joint::Ball},
    {bone::Lids, bone::Head, joint::Head},
    {bone::Gaze, bone::Head, joint::Head},
    {bone::Brows, bone::Head, joint::Head},
    {bone::Smile, bone::Head, joint::Head},
    {bone::Jaw, bone::Head, joint::Head},
    {bone::HemFront, bone::Hips, {0, 0.94f, 0.11f}},
    {bone::HemBack, bone::Hips, {0, 0.94f, -0.12f}},
    {bone::HemRight, bone::Hips, {0.17f, 0.94f, 0}},
    {bone::Tresses, bone::Head, {0, 1.56f, -0.17f}},
    {bone::TressTips, bone::Tresses, {0, 1.38f, -0.16f}},
};

} // namespace

Skeleton humanSkeleton() {
    // Hips has no row and keeps this default. So would a new bone without a row: it would be a
    // second root at the hips.
    Skeleton skeleton{std::vector<Skeleton::Joint>(bone::Count, {Skeleton::NoParent, joint::Hips})};
    // Middle bones are written twice with the same values, as their twin is themselves and their x
    // is 0. HemRight at x 0.17 also yields HemLeft at -0.17.
    for (const Row& row : Rows)
        for (const Side side : BothSides)
            skeleton.joints[on(side, row.id)] = {on(side, row.parent), on(side, row.position)};
    return skeleton;
}

} // namespace art
