#pragma once

#include "art/common/painter.h"

#include <array>

/// What is cut from tissue paper and pasted on a kite. The sheet runs from -1 to 1 each way, with y down.
namespace art::motif {

/// The colours of one kite.
struct Papers {
    /// The sheet itself.
    Color base;
    Color second;
    Color third;
    /// Stands out against all the others.
    Color ink;

    /// The first three in turn.
    Color cycle(int index) const { return std::array{base, second, third}[(index % 3 + 3) % 3]; }
};

/// Covers the sheet. `count`, from 2 to 5, is how finely.
using Ground = void(Painter&, const Papers&, int count);
Ground quarters, bands, stripes, chevrons, peaks, rays, sunrise, rings, lozenges, checks, harlequin, zigzag,
    waves, scales, dots, cross, saltire, pinwheel, flames, arches, teeth, feathers, plaid, web, petals,
    bunting, night;

/// A figure within a circle of radius 1, in `ink` with details in `trim`.
using Emblem = void(Painter&, Color ink, Color trim);
Emblem star, target, heart, sun, moon, bolt, eyes, flower, crown, bird, butterfly, skull, ball, anchor, gem,
    cat, fish, spade;

/// Calls `paint` twice: as it is, and mirrored left to right.
template <class Paint>
void mirrored(Painter& painter, Paint&& paint) {
    for (int side = 0; side < 2; ++side) {
        paint();
        painter.scale({-1, 1});
    }
}

/// Calls `paint(index)` `count` times, turning the sheet about its centre in between.
template <class Paint>
void around(Painter& painter, int count, Paint&& paint) {
    for (int index = 0; index < count; ++index) {
        paint(index);
        painter.rotate(360.0f / float(count));
    }
}

} // namespace art::motif
