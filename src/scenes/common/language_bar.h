#pragma once

#include "engine/ui/controls.h"
#include "game/flow/language_chooser.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// Three flags in a row, with a ring round the chosen one.
struct LanguageBar {
    static constexpr Vec2 Size{276, 92};

    ui::Element& element;
    game::LanguageButtons view;
    Refs<ui::Button, game::LanguageCount> buttons;

    void bind(game::LanguageChooser& chooser) const;
};

/// `position` is that of its centre.
LanguageBar buildLanguageBar(const Workshop& workshop, ui::Element& parent, Vec2 anchor, Vec2 position);

} // namespace scenes
