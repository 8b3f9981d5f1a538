#pragma once

#include "art/common/library.h"
#include "engine/render/mesh_renderer.h"

#include <array>

namespace art {

/// Of lines, reels and reel colours: 0 is what the player starts with, and the shop sells 1..12.
constexpr int TackleLooks = 13;

constexpr std::array<Color, TackleLooks> LineColors{
    rgb(0xFFFFFF), rgb(0xFFE53B), rgb(0xFF9A1F), rgb(0xFF3B30), rgb(0xFF6FB5), rgb(0xB45CFF), rgb(0x3D6BFF),
    rgb(0x2FE0F0), rgb(0x19C37D), rgb(0xA6F22E), rgb(0xB9C2CE), rgb(0xE0A92B), rgb(0x23232B)};

/// Of reels and tail ribbons. 0 is bare wood, 3 green and 5 red.
constexpr std::array<Color, TackleLooks> PaintColors{
    rgb(0xE0A868), rgb(0xFFFFFF), rgb(0xFFD92E), rgb(0x3DD65F), rgb(0xFF8F1F), rgb(0xF5403A), rgb(0xFF70B8),
    rgb(0xA661F5), rgb(0x3A63F0), rgb(0x45B8FF), rgb(0x1FD6C2), rgb(0x4A4A57), rgb(0xB8763C)};

/// Lines, reels and the tail's ribbon.
struct Tackle {
    explicit Tackle(Library& library);

    /// Spools of line, in their colours.
    std::array<TextureRef, TackleLooks> lineIcons;
    /// Pale, to be tinted.
    std::array<TextureRef, TackleLooks> reelIcons;
    std::array<MeshRef, TackleLooks> reels;
    /// White strips of paper knotted on a string. It repeats along u.
    TextureRef ribbon;
    /// A white line with a shaded side, which keeps it in sight against a cloud.
    TextureRef thread;
    /// A whole white tail, streaming to the right.
    TextureRef tailPicture;
};

/// A new material for a tail: draw it about 0.2 m wide on a kite of scale 1.
MaterialRef makeRibbon(Library& library, Color color);

/// A hand reel, drawn in one call, with its middle on the origin and its axle along x.
struct Reel {
    Object& root;
    /// Turn it about its own x.
    Object& drum;
    /// Its mesh is one of `Tackle::reels`.
    MeshRenderer& renderer;
    /// Only the colours of these two count.
    MaterialRef paint;
    MaterialRef thread;
};

Reel addReel(Object& parent, Library& library, int model = 0, Color paint = PaintColors[0]);

} // namespace art
