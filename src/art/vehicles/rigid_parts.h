#pragma once

#include "art/common/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// Lets one mesh show parts that move apart, such as a body and its wheels, in a single draw. The parts
/// must stand as the mesh was modelled when this is made.
class RigidParts : public Component {
public:
    RigidParts(Object& object, MeshRenderer& renderer, std::vector<const Object*> parts);

    void lateFrame(float dt) override;

private:
    std::vector<const Object*> parts_;
    /// From the mesh into each part's frame.
    std::vector<Mat4> intoPart_;
    SkinMatrices skin_;
};

/// Gives all the vertices that have no part yet to this one, by its place in the list of `RigidParts`.
template <class Part>
void closePart(MeshBuilder& builder, Part part) {
    Mesh& mesh = builder.mesh();
    mesh.skin.resize(mesh.vertices.size(), {.bones = glm::u8vec4(static_cast<std::uint8_t>(part))});
}

} // namespace art
