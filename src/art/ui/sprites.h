#pragma once

#include "art/common/library.h"

namespace art {

/// The pictures that screens are made of. Most are white or grey, and take their colour from the image.
struct Sprites {
    explicit Sprites(Library& library);

    // For images with a `corner`.
    /// A flat rounded rectangle, and its outline alone.
    TextureRef rounded, frame;
    /// With a light rim.
    TextureRef panel;
    /// A button's face, with a gloss and a lip.
    TextureRef key;
    /// A band with forked ends; its corner is half its height.
    TextureRef ribbon;

    // Round ones.
    TextureRef disc, ring, roundKey, glow;
    TextureRef stickBase, stickKnob;
    /// Points down, at a kite.
    TextureRef kitePin;
    /// Opaque at the top and clear at the bottom.
    TextureRef fade;
};

} // namespace art
