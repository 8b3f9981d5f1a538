#pragma once

#include "art/common/library.h"

#include <array>

namespace art {

/// Round badges for the language buttons.
struct Flags {
    explicit Flags(Library& library);

    /// Portuguese, English and Spanish.
    std::array<TextureRef, 3> languages;
};

} // namespace art
