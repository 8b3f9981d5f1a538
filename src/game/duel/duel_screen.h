#pragma once

#include "engine/ui/graphics.h"
#include "game/state/game.h"

namespace game {

/// All that a duel writes on the screen: titles, score, the warning and the closing bar.
class DuelScreen {
public:
    struct Title {
        ui::Element& panel;
        /// Carries `heading` and `figure`.
        ui::Element& holder;
        ui::Text& heading;
        ui::Text& figure; ///< The round's number, or the reward.
        /// Carries `rule`.
        ui::Element& ruleStrip;
        ui::Text& rule;
    };
    struct Score {
        ui::Element& panel;
        ui::Text& player;
        ui::Text& rival;
    };
    struct Warning {
        ui::Element& panel;
        ui::Text& text;
        ui::Text& countdown;
        ui::Element& indica; ///< An arrow that runs into a circle and back.
    };
    struct Closing {
        ui::Element& panel;
        ui::Text& word;
        ui::Image& barraX; ///< The bar.
    };
    struct Colours {
        Color plain, figure, won, lost, fight;
    };
    struct Links {
        Title title;
        Score score;
        Warning warning;
        Closing closing;
        Colours cor;
    };

    DuelScreen(const GameState& state, const Links& links) : state_(state), links_(links) {}

    /// Takes everything off the screen.
    void clear();
    /// For a pause, or to make room.
    void hideTitle() { title_.panel.hide(); }

    void showIntro();
    void showRound(int round);
    void showFightCall();
    /// The round is being fought: only the score stays.
    void endTitles();
    void showRoundResult(Outcome outcome);
    void showDuelResult(Outcome outcome);
    /// In every frame of a running duel, whatever title stands beside it.
    void showScore(int player, int rival);
    void animateTitle(float dt);

    void warn(float secondsLeft, float dt);
    void hideWarning() { links_.warning.panel.hide(); }
    void resetWarning();

    void showClosing(float seconds);

private:
    enum class Motion { Rest, Grow, Loom, Swing, Rise, Sink };

    void announce(Motion motion, std::string_view heading, Color colour, std::string_view figure = {},
                  std::string_view rule = {});
    void announceResult(Outcome outcome, std::string_view heading, std::string_view figure,
                        std::string_view rule);
    void swing(float dt);
    Language language() const { return state_.gamePlay.ling; }

    const GameState& state_;
    Links links_;
    const Title& title_ = links_.title;
    Motion animTxt_ = Motion::Rest; ///< How the title moves.
    bool pingP_ = false;            ///< The swinging title is on its way to the right.
};

} // namespace game
