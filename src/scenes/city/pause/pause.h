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

/// The counts of line contests, as the kite's own panel shows them.
struct Tally {
    const ui::Text& wins;
    const ui::Text& losses;
};

/// The pause with its pages, the city's settings, and the quick bar's languages.
Pause buildPause(const City& city, const Tally& tally, const SettingsTargets& targets);

} // namespace scenes
