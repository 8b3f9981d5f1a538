#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// Experience and levels: the popup that adds points, and the banner of a new level.
class MenuExperience : public Behaviour {
public:
    struct Links {
        ui::Element& xpRect; ///< The popup.
        ui::Text& popupText;
        /// On the pause page.
        ui::Text& experienceText;
        ui::Text& levelText;
        ui::Element& lvlRect; ///< The banner.
        ui::Text& lvlTxt;
    };

    MenuExperience(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Menu"), links_(links) {}

    void start() override { run(Ini()); }
    void frame(float dt) override;

private:
    Sequence Ini();
    /// Adds the points that the popup showed.
    Sequence XpOk(int xpAdd);
    Sequence LevelUp();
    Sequence ResetLevel();
    void animatePopup(float dt);
    void animateBanner(float dt);
    void showTotals();
    void showAndStore();

    Links links_;
    int level_ = 0;
    int xp_ = 0;         ///< Points within the level.
    int xpNext_ = 0;     ///< Points to exceed for the next level.
    bool lvlup_ = false; ///< The banner is playing.
    float lvlT_ = 0;     ///< Seconds into the banner.
};

} // namespace game
