#pragma once

#include "scenes/common/workshop.h"

namespace scenes {

/// The first screen, which grades the device.
void buildHardwareScene(const Workshop& workshop);

} // namespace scenes
