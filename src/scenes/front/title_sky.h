#pragma once

#include "game/flow/title_backdrop.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// The view behind the title's pages. Its veil goes on `screen`.
game::TitleBackdrop::Links buildTitleSky(const Workshop& workshop, ui::Element& screen);

} // namespace scenes
