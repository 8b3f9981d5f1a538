#pragma once

#include "scenes/city/goods/fitting.h"

namespace scenes {

/// The kite editor, on a page of the outfit panel. It runs while the player's own-made kites are shown.
void buildEditorPage(const Fitting& fitting, ui::Element& page, Object& camera);

} // namespace scenes
