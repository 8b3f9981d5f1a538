#pragma once

#include "engine/base/refs.h"
#include "scenes/city/city.h"

namespace scenes {

struct Traffic {
    /// For each car, the point toward which somebody it runs over is dragged.
    Numbered<Object, game::TrafficCarCount> dragPoints;
    /// The groups of pedestrians, which the settings show and hide.
    Numbered<Object, 6> pedestrians;
};

Traffic buildTraffic(const City& city);

} // namespace scenes
