#pragma once

#include "engine/audio/audio_source.h"
#include "game/flow/language_chooser.h"
#include "game/flow/title_backdrop.h"

namespace game {

/// The title scene: its pages, its music, and the way into the city.
class TelaIni : public LanguageChooser {
public:
    enum class Page { Splash, Title, Single, Multi, Extra, Options, Gameplay, Controls, Audio, Graphics };
    static constexpr int PageCount = 10;

    enum class Word {
        Name,
        Single,
        Multi,
        Options,
        Cancel,
        Exit,
        SmallReturn,
        Return,
        Gameplay,
        Controls,
        Audio,
        Graphics,
        FreeMode,
        Loading,
        Count
    };

    struct Links {
        Refs<Object, PageCount> tl; ///< The pages.
        Object& titu;               ///< The title block.
        TitleBackdrop::Links backdrop;
        /// The settings components that rest on the title page. The gameplay settings never do.
        std::vector<std::reference_wrapper<Component>> hub;
        std::vector<Label<Word>> idi; ///< The labels.
        LanguageButtons set;          ///< The language buttons.
        Translations avisoMulti;      ///< The notice on the multiplayer page.
        AudioSource& aud;
        AudioSource& audMusic;
        std::array<ClipRef, 5> som; ///< The button sounds.
        std::array<ClipRef, 5> music;
        Object& load; ///< The loading panel.
        Object& conf; ///< The question before leaving.
    };

    TelaIni(Object& object, Game& game, Links links)
        : LanguageChooser(object, game, "TelaIni"), links_(std::move(links)),
          backdrop_(random, links_.backdrop) {}

    void start() override { run(Ini()); }
    void frame(float dt) override;

    void Single() { tela_ = Page::Single; }
    void Multi() { tela_ = Page::Multi; }
    void Extra() { tela_ = Page::Extra; }
    void Opt() { tela_ = Page::Options; }
    /// The four settings pages: gameplay, controls, audio and graphics.
    void Gplay() { tela_ = Page::Gameplay; }
    void Control() { tela_ = Page::Controls; }
    void Som() { tela_ = Page::Audio; }
    void Gfx() { tela_ = Page::Graphics; }
    /// Goes back one page.
    void Volta();
    /// Asks before leaving, and takes the question back.
    void ConfSair() { links_.conf.show(); }
    void ConfCancel() { links_.conf.hide(); }
    /// Ends the program.
    void Sair() { game.quit = true; }
    /// Starts a game.
    void StartTeste();
    /// Plays button sound 0..4, unless one is playing.
    void Bip(int sound) { links_.aud.playIfSilent(links_.som.at(sound)); }

private:
    /// Shows the splash page for a second.
    Sequence Ini();
    Sequence GoStage();
    void switchSettings(bool on);

    Links links_;
    TitleBackdrop backdrop_;
    Page tela_ = Page::Splash; ///< The page that is open.
};

} // namespace game
