#pragma once

#include "game/flow/language_chooser.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// Keeps a word of the scene's own in the current language. The phrase's texts must outlive the scene.
ui::Text& say(const Workshop& workshop, ui::Text& text, const game::Phrase& phrase);

/// A label for each language, for a rule that shows one of them.
game::Translations translations(const Workshop& workshop, ui::Element& parent, const ui::Layout& layout,
                                const game::Phrase& phrase, const ui::TextStyle& style);

} // namespace scenes
