#pragma once

#include "game/flow/menu.h"
#include "scenes/city/city.h"
#include "scenes/common/language_bar.h"
#include "scenes/settings/settings_pages.h"

namespace scenes {

struct Pause {
    game::Menu& menu;
    AudioSource& buttonSounds;
    /// The readouts of the pause page.
    ui::Text& money;
    ui::Text& experience;
    ui::Text& level;
    /// The first page, and the star on it that hides the console's switch.
    ui::Element& page;
    ui::Element& levelBadge;
    /// On the pause pages and on the quick bar.
    std::array<LanguageBar, 2> languageBars;

    /// Adds an operation to every language button.
    void onLanguageChosen(const ui::Operation& operation) const;
};

/// The pause with its pages, the city's settings, and the quick bar's languages.
Pause buildPause(const City& city, const SettingsTargets& targets);

} // namespace scenes
