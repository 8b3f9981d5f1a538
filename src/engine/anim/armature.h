#pragma once

#include "engine/anim/skeleton.h"
#include "engine/render/mesh_renderer.h"

#include <optional>

namespace engine {

/// The posed skeleton of a skinned mesh, on the renderer's object. Animators write its bones in the
/// animation phase; in the late one it moves the skin and the sockets to match.
class Armature : public Component {
public:
    /// The skeleton must outlive the armature.
    Armature(Object& object, const Skeleton& skeleton, MeshRenderer& renderer);

    const Skeleton& skeleton() const { return skeleton_; }
    /// Whether a new pose is worth making in this frame. What is far or out of view gets few.
    bool wantsPose() const;

    /// The bones, each relative to its parent, for writing.
    std::span<Pose> edit();
    /// Moves a bone off its animated place, in the object's frame, until it is shifted again.
    void shift(int bone, Vec3 offset);
    /// Where a bone was last put, in the object's frame.
    const Pose& placed(int bone) const { return placed_[bone]; }

    /// Keeps a child of the object on a bone. `asModelled` is its pose in the mesh as modelled.
    void attach(Object& socket, int bone, const Pose& asModelled);
    /// From now on, scaling `handle` scales a bone and all that hangs from it.
    void resizeWith(const Object& handle, int bone);
    /// Brings the skin and the sockets up to date now.
    void apply();

    void lateFrame(float) override { apply(); }

    /// For somebody whose sockets matter even when nobody looks.
    bool alwaysPosed = false;

private:
    struct Socket {
        Object* object;
        int bone;
        Pose offset;
    };
    struct Handle {
        const Object* object;
        int bone;
        float usualScale;
    };

    void place(int bone);

    const Skeleton& skeleton_;
    const MeshRenderer& renderer_;
    std::vector<Pose> local_;
    std::vector<Vec3> shifts_;
    std::vector<Pose> placed_;
    std::vector<float> sizes_;
    SkinMatrices skin_;
    std::vector<Socket> sockets_;
    std::optional<Handle> handle_;
    /// Spreads the posing of a crowd over the frames.
    std::size_t turn_;
    bool changed_ = true;
};

} // namespace engine
