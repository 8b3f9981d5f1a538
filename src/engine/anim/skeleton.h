#pragma once

#include "engine/math/math.h"

#include <span>
#include <vector>

namespace engine {

/// A tree of bones, parents first. As modelled, no bone is turned.
struct Skeleton {
    static constexpr int NoParent = -1;

    struct Joint {
        int parent;
        /// In the frame of the mesh.
        Vec3 position;
    };

    std::vector<Joint> joints;

    int size() const { return static_cast<int>(joints.size()); }
    /// A bone as modelled, relative to its parent.
    Pose rest(int bone) const {
        const Joint& joint = joints[bone];
        return {joint.position - (joint.parent == NoParent ? Vec3() : joints[joint.parent].position)};
    }
};

/// A quicker `blend` for poses of a bone, which are never far enough apart for its uneven pace to show.
inline Pose mix(const Pose& from, const Pose& to, float t) {
    const float toward = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {glm::mix(from.position, to.position, t),
            glm::normalize(from.rotation * (1 - t) + to.rotation * toward)};
}

} // namespace engine
