#pragma once

#include "engine/ui/controls.h"
#include "game/settings/settings_page.h"

namespace game {

/// The gameplay settings: language, difficulty, kite markers and pedestrians.
class GamePlay : public SettingsPage {
public:
    struct Links {
        OptionTexts difTxt; ///< Difficulty.
        OptionTexts hudTxt; ///< Kite markers.
        OptionTexts pedTxt; ///< Pedestrians.
        /// The labels of the numbers of vehicles and kite catchers, which are fixed.
        ui::Text& carTxt;
        ui::Text& xepTxt;
        ui::Slider& bar; ///< The page's scrollbar.
        /// The scene's groups of pedestrians; the first half are those of a quiet city.
        std::vector<std::reference_wrapper<Object>> pedGo;
    };

    GamePlay(Object& object, Game& game, Links links)
        : SettingsPage(object, game, "GamePlay", "defGp"), links_(std::move(links)) {}

    void frame(float dt) override;

    /// Harder, and easier.
    void DifMais();
    void DifMenos();
    /// Switches the rival kites' markers.
    void HudPipa() { state.gamePlay.hud = !state.gamePlay.hud; }
    /// More pedestrians, and fewer.
    void PedMais();
    void PedMenos();
    /// On leaving the page: scrolls it back.
    void SaiGP() { links_.bar.setValue(0); }

private:
    void takeDefaults() override;
    void load() override;
    void applyPedestrians();

    Links links_;
    int peds_ = 0; ///< Pedestrians, in quarters.
};

} // namespace game
