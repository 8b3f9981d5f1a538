#pragma once

#include "engine/audio/audio_source.h"
#include "game/flow/language_chooser.h"
#include "scenes/common/workshop.h"
#include "scenes/settings/graphics_page.h"

namespace scenes {

/// One of the four subjects of the options.
struct SettingsSubject {
    /// On the options page; it leads to `page`.
    art::TextButton entry;
    MenuPage page;
};

/// The options page, the four pages that it leads to, and the components behind them.
struct SettingsPages {
    MenuPage options;
    SettingsSubject gameplay, controls, audio, graphics;

    Component& gamePlay;
    Component& controle;
    Component& som;
    Component& grafico;
    Component& optGrupo;
    /// The difficulty in words.
    const ui::Text& difficulty;

    /// How a scene moves between the pages.
    struct Navigation {
        /// To the gameplay, controls, audio and graphics pages.
        std::array<ui::Operation, 4> open;
        ui::Operation back;
        std::function<ui::Operation(int)> sound;
    };
    void bind(const Navigation& navigation) const;

    /// Lists the texts that take their words from the scene's own table.
    template <class Word>
    void addLabels(std::vector<game::Label<Word>>& labels) const {
        const auto add = [&](Word word, ui::Text& text) { labels.push_back({word, text}); };
        add(Word::Options, options.title);
        add(Word::Return, options.back.text);
        for (const auto& [word, subject] : {std::pair(Word::Gameplay, &gameplay),
                                            {Word::Controls, &controls},
                                            {Word::Audio, &audio},
                                            {Word::Graphics, &graphics}}) {
            add(word, subject->entry.text);
            add(word, subject->page.title);
            add(Word::Return, subject->page.back.text);
        }
    }
};

/// What the settings act on in the scene that they are built for.
struct SettingsTargets {
    std::vector<std::reference_wrapper<Object>> pedestrians;
    /// What keeps the music going, what it plays on, and the tunes that switching it on may start.
    Component& music;
    AudioSource& musicSource;
    std::vector<ClipRef> tunes;
    GraphicsTargets graphics;
};

SettingsPages buildSettingsPages(const Workshop& workshop, ui::Element& parent,
                                 const SettingsTargets& targets);

} // namespace scenes
