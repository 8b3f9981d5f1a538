#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {

enum class Shadows { None, Hard, Soft };

/// A sun shines along its object's z, and a scene has one. A lamp shines all round, without shadows.
class Light : public Component {
public:
    enum class Kind { Sun, Lamp };

    Light(Object& object, Kind kind);
    ~Light() override;

    const Kind kind;
    Color color = color::White;
    float intensity = 1;
    /// A lamp's reach in metres.
    float range = 5;
    Shadows shadows = Shadows::Hard;
};

} // namespace engine
