#pragma once

#include "scenes/common/workshop.h"

namespace scenes {

/// "IniTela": the title, the modes and the options, before a sky with two kites.
void buildTitleScene(const Workshop& workshop);

} // namespace scenes
