#pragma once

#include "engine/math/math.h"

#include <array>
#include <vector>

namespace art {

using namespace engine;

/// A curve across a sail, from its left edge to its right. Metres, in the kite's frame.
struct Rib {
    /// Where it crosses the spine.
    float height = 0;
    float halfSpan = 0;
    /// How far its ends hang below its middle.
    float droop = 0;
    /// How far the edge bulges out on its way to the next rib.
    float swell = 0;
    bool hasSpar = false;

    /// `across` runs from -1 to 1.
    Vec2 at(float across) const { return {across * halfSpan, height - droop * across * across}; }
};

/// The cut of a sail: three panels of paper between four ribs, from the nose down.
struct Outline {
    static constexpr int Panels = 3;

    std::array<Rib, Panels + 1> ribs;
    /// How far the spine stands out above the paper.
    float beak = 0;
    /// How hard the wind bends the wings back, 0..1.
    float flex = 0;

    /// `down` runs from 0 at the top of the panel to 1 at its foot.
    Vec2 at(int panel, float across, float down) const;
    /// The edge, all the way round.
    std::vector<Vec2> edge() const;
};

constexpr Outline PipaOutline{{{{.height = 0.48f},
                                {.height = 0.145f, .halfSpan = 0.47f, .droop = 0.04f, .hasSpar = true},
                                {.height = -0.2f, .halfSpan = 0.36f, .hasSpar = true},
                                {.height = -0.52f}}}};

constexpr Outline RaiaOutline{
    {{{.height = 0.46f, .swell = 0.025f},
      {.height = 0.2f, .halfSpan = 0.53f, .droop = 0.19f, .swell = -0.015f, .hasSpar = true},
      {.height = -0.39f, .halfSpan = 0.07f},
      {.height = -0.52f, .halfSpan = 0.16f}}}};

/// Where a point of a sail lies on its sheet of paper, which runs from -1 to 1 each way with y down.
constexpr Vec2 onSheet(Vec2 point) {
    return {point.x / 0.55f, -(point.y + 0.02f) / 0.55f};
}

} // namespace art
