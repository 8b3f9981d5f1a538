#pragma once

#include "engine/audio/audio_source.h"
#include "game/flow/language_chooser.h"

namespace game {

/// The pause with its pages, the quick bar, and the button sounds of the city. The other `Menu…` classes
/// are the rest of the in-game driver, and share its label.
class Menu : public Behaviour {
public:
    enum class Page { None, Pause, Options, Gameplay, Controls, Audio, Graphics };
    static constexpr int PageCount = 6;

    struct QuickBar {
        Object& button;
        Object& panel;
        ui::Image& icon;
        TextureRef closedSprite, openSprite;
        Color closedColor, openColor;
    };

    struct Links {
        /// The settings components: those that the quick bar needs too, and the rest.
        std::vector<std::reference_wrapper<Component>> quickSettings, otherSettings;
        /// Behind every page but the graphics page, which shows the game.
        Object& backdrop;
        Numbered<Object, PageCount> telaS; ///< The pages.
        Object& confsai;                   ///< The question before leaving.
        Object& idiPack;                   ///< The pause page's language buttons.
        /// Those, and the quick bar's.
        std::array<LanguageButtons, 2> set;
        /// The difficulty on the pause page, and the settings page's text that it copies.
        ui::Text& difStats;
        const ui::Text& difficultySetting;
        QuickBar quickBar;
        Object& colStop; ///< The volume that halts pedestrians.
        AudioSource& aud;
        std::array<ClipRef, 5> som; ///< The button sounds.
    };

    Menu(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Menu"), links_(std::move(links)) {}

    void start() override;
    void frame(float dt) override;

    void PauseOn();
    void Resume();
    void Options() { tela_ = Page::Options; }
    /// The four settings pages: gameplay, controls, audio and graphics.
    void GameP() { tela_ = Page::Gameplay; }
    void Controle() { tela_ = Page::Controls; }
    void Som() { tela_ = Page::Audio; }
    void Graficos() { tela_ = Page::Graphics; }
    /// Goes back one page.
    void SaiTela();
    /// Asks before leaving, and takes the question back.
    void ConfirSair() { links_.confsai.show(); }
    void CancelSair() { links_.confsai.hide(); }
    /// Leaves for the title.
    void SairTelaIni() { game.nextScene = SceneId::IniTela; }
    /// Opens or closes the quick bar.
    void BarOn();
    /// Plays button sound 0..4, unless one is playing.
    void Bip(int sound) { links_.aud.playIfSilent(links_.som.at(sound)); }

private:
    void showQuickBar();
    /// A bar that shuts, whatever shut it, takes its slow motion along.
    void endSlowMotionWhenShut(bool open);
    void showPages();
    void switchSettings(float dt);

    Links links_;
    Page tela_ = Page::None; ///< The page that is open.
    /// Keeps the settings running a little longer than they show, so that they apply and store: from 0.1
    /// to 1 it counts seconds, and at 0 it rests.
    float backTime_ = 0;
    /// The bar's own slow motion is in force.
    bool slowMotion_ = false;
};

} // namespace game
