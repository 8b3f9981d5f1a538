#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::setShapeWeight(int shape, float weight) {
    if (shape >= std::ssize(shapeWeights_)) shapeWeights_.resize(shape + 1);
    shapeWeights_[shape] = weight;
}

float MeshRenderer::shapeWeight(int shape) const {
    return shape < std::ssize(shapeWeights_) ? shapeWeights_[shape] : 0;
}

const MeshRef& MeshRenderer::meshAt(float metres) const {
    const MeshRef* chosen = &mesh;
    for (const Level& level : levels)
        if (metres > level.distance) chosen = &level.mesh;
    return *chosen;
}

Bounds MeshRenderer::worldBounds() const {
    // A kept answer is given without a look into the mesh, which would cost a fetch from memory.
    if (boundsOf_ == mesh.get() && boundsAt_ == object().revision()) return bounds_;
    const bool none = !mesh || mesh->bounds.empty();
    bounds_ = none ? Bounds{} : mesh->bounds.transformed(object().matrix());
    boundsOf_ = mesh.get();
    boundsAt_ = object().revision();
    return bounds_;
}

} // namespace engine
