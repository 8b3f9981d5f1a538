#pragma once

#include "engine/audio/audio_source.h"
#include "game/flow/language_chooser.h"

namespace game {

/// The first screen: grades the device over two pages while a bar fills, then goes on to the title.
class Hard : public LanguageChooser {
public:
    enum class Grade { Low, Middle, High, Count };

    /// One line of the analysis.
    struct Reading {
        ui::Text& txt;   ///< What is measured.
        ui::Text& valor; ///< The figure.
        ui::Image& nota; ///< Its grade.
    };

    struct Links {
        ui::Image& loadBar; ///< The bar; time stands still while it is disabled.
        Object& firstPage;
        Object& secondPage;
        /// The rest of the screen, which goes with the pages at the end.
        Object& controls;
        ui::Text& heading;
        Reading cores, clock, memory;
        EnumArray<Grade, TextureRef> spt;     ///< The grades' pictures.
        std::array<Translations, 2> packLing; ///< The notes on the two pages.
        LanguageButtons set;                  ///< The language buttons.
        AudioSource& aud;
        ClipRef som; ///< The button sound.
    };

    Hard(Object& object, Game& game, Links links)
        : LanguageChooser(object, game, "Hard"), links_(std::move(links)) {}

    void start() override;
    void frame(float dt) override;

    /// Skips the page.
    void Pula() { timeGo_ = links_.secondPage.shown() ? 1.1f : 0.51f; }
    /// Plays the button sound, unless it is playing.
    void Bip00() { links_.aud.playIfSilent(links_.som); }

private:
    struct Scale;

    void show(const Reading& reading, const Scale& scale, int value) const;
    void showPages();
    /// Leaves for the title.
    void GoStart();

    Links links_;
    float timeGo_ = 0; ///< Progress, 0..1.
};

} // namespace game
