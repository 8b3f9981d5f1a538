#pragma once

#include "art/people/sculptor.h"

namespace art {

/// The bare shape of a build, which clothes are cut to. The limbs are the right ones.
struct Anatomy {
    static constexpr float TrunkSquareness = 2.5f;

    explicit Anatomy(Build build);

    Profile neck;
    Profile trunk;
    /// Its first sections curve out of the trunk, over the shoulder.
    Profile arm;
    Profile leg;
};

/// Which bones move each part of a person. Skin and the clothes over it share these, and so bend alike.
namespace rig {
BoneWeights head(Vec3 point);
BoneWeights trunk(Vec3 point);
BoneWeights arm(Vec3 point);
BoneWeights leg(Vec3 point);
BoneWeights trousers(Vec3 point);
BoneWeights foot(Vec3 point);
/// The trunk, with a hem that the cloth moves.
BoneWeights shirt(Vec3 point);
BoneWeights skirt(Vec3 point);
BoneWeights tresses(Vec3 point);

/// The weights with `share` of them given to another bone.
BoneWeights sharing(BoneWeights weights, bone::Id id, float share);
} // namespace rig

} // namespace art
