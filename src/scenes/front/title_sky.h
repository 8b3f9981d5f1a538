#pragma once

#include "game/flow/title_backdrop.h"
#include "scenes/settings/graphics_page.h"

namespace scenes {

struct TitleSky {
    game::TitleBackdrop::Links backdrop;
    GraphicsTargets graphics;
};

/// The view behind the title's pages. Its veil goes on `screen`.
TitleSky buildTitleSky(const Workshop& workshop, ui::Element& screen);

} // namespace scenes
