#pragma once

#include "engine/scene/object.h"

namespace engine {

/// Lets the loose parts of a skinned mesh swing and flutter. Disabled, they hang as they were modelled.
class Cloth : public Component {
public:
    using Component::Component;

    /// A steady push in the world's frame, in metres a second squared.
    Vec3 externalAcceleration{};
};

} // namespace engine
