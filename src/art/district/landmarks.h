#pragma once

#include "art/district/site.h"

/// What tells the open blocks apart. Each is modelled where the plan has it.
namespace art {

/// The wave-paved square of the first area, with the kite shop and the bakery.
void addSquare(Site& site);
/// The fountain and the bandstand in the middle of the district.
void addGarden(Site& site);
void addChurch(Site& site);
void addCarPark(Site& site);
void addPitch(Site& site);
void addMarket(Site& site);
void addPark(Site& site);

/// Calls `model` at each of some points, at one level and all facing one way.
template <class Model>
void atEach(Site& site, std::initializer_list<Vec2> points, float level, float yaw, Model&& model) {
    for (const Vec2 point : points) site.at({point.x, level, point.y}, yaw, model);
}

/// Calls `model` at `count` points of a plot, picked at random.
template <class Model>
void scatter(Site& site, const Plot& plot, float level, int count, Model&& model) {
    for (int i = 0; i < count; ++i)
        site.at({site.random.real(plot.min.x, plot.max.x), level, site.random.real(plot.min.y, plot.max.y)},
                0, model);
}

} // namespace art
