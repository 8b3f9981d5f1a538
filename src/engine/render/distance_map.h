#pragma once

#include "engine/render/view.h"

#include <span>
#include <vector>

namespace engine {

/// How far the nearest drawn surface in each pixel of a picture lies from the eye, measured straight from it.
struct DistanceMap {
    IVec2 size{};
    /// Metres, a row at a time from the bottom; infinite where nothing was drawn, as where the sky shows.
    std::vector<float> metres;

    /// The share of the pixels, 0 to 1, whose surface lies nearer than `limit` metres; 0 if there are none.
    float shareNearerThan(float limit) const;
};

/// The map of a picture of `size` pixels of the view, from the depth that drawing left in each of its pixels,
/// a row at a time from the bottom: 0 on the near plane, 1 on the far one and where nothing was drawn.
DistanceMap distancesFrom(const View& view, IVec2 size, std::span<const float> depths);

} // namespace engine
