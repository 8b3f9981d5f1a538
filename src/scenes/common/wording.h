#pragma once

#include "engine/ui/graphics.h"
#include "game/state/phrase.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// Keeps a word of the scene's own in the current language. The phrase's texts must outlive the scene.
ui::Text& say(const Workshop& workshop, ui::Text& text, const game::Phrase& phrase);

} // namespace scenes
