#pragma once

#include "art/common/library.h"

#include <array>

namespace art {

/// The papers that kites are covered with. Shown flat, each is a picture of its kite; each is painted when
/// it is first drawn.
struct KiteDesigns {
    explicit KiteDesigns(Library& library);

    /// "Xsimbol": no kite.
    TextureRef none;
    /// "Pip01".."Pip36", for the diamond kite.
    std::array<TextureRef, 36> pipas;
    /// "Rai01".."Rai12", for the second model.
    std::array<TextureRef, 12> raias;
    /// The editor's patterns, twelve to a pack. They fit both models.
    std::array<TextureRef, 108> patterns;
};

bool isRaiaDesign(const Texture& design);

} // namespace art
