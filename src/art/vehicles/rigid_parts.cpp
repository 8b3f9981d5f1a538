/*
 * Treats the parts as bones of one skin, whose matrices are rebuilt in each late frame.
 */
#include "art/vehicles/rigid_parts.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace art {

RigidParts::RigidParts(Object& object, MeshRenderer& renderer, std::vector<const Object*> parts)
    : Component(object), parts_(std::move(parts)), skin_(parts_.size(), Mat4(1)) {
    for (const Object* part : parts_)
        intoPart_.push_back(glm::affineInverse(part->matrix()) * object.matrix());
    renderer.skin = &skin_;
}

void RigidParts::lateFrame(float /*dt*/) {
    const Mat4 intoMesh = glm::affineInverse(object().drawnMatrix());
    // The modelled stance is in intoPart_, so a part that has not moved against the mesh yields
    // the identity.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        skin_[i] = intoMesh * parts_[i]->drawnMatrix() * intoPart_[i];
}

} // namespace art
