#pragma once

#include "art/common/library.h"

namespace art {

/// One, two or three stars of three.
struct Grades {
    static constexpr Vec2 Size{150, 54};

    explicit Grades(Library& library);

    TextureRef low, middle, high;
};

} // namespace art
