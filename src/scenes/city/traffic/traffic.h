#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// The cars and the pedestrians. Returns the groups of pedestrians, which the settings show and hide.
std::vector<std::reference_wrapper<Object>> buildTraffic(const City& city);

} // namespace scenes
