#pragma once

#include "game/flow/tela_ini.h"
#include "scenes/common/language_bar.h"
#include "scenes/settings/menu_page.h"

namespace scenes {

/// The title scene's own pages, before they are given their words and bound.
struct TitlePages {
    struct Front {
        ui::Element& element;
        art::TextButton single, multi, extra, options, exit;
        ui::Text& name;
        LanguageBar languages;
    };

    ui::Element& splash;
    Front front;
    MenuPage single, multi, extra;
    art::TextButton start;
    game::Translations multiNotice;
};

TitlePages buildTitlePages(const Workshop& workshop, ui::Element& screen);

/// Covers the screen while the city is made, and begins hidden.
struct LoadingPanel {
    ui::Element& element;
    ui::Text& text;
};

LoadingPanel buildLoadingPanel(const Workshop& workshop, ui::Element& screen);

} // namespace scenes
