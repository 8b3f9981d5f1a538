#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "engine/ui/graphics.h"
#include "game/kite/line_shape.h"
#include "game/state/behaviour.h"

namespace game {

/// The player's line: lays it, judges its contests and tangles, and shows its strength. It lives on the
/// object of the line's collider.
class Linha : public Behaviour {
public:
    struct Display {
        /// Holds the rest, for as long as the player is busy with a kite.
        ui::Element& panel;
        /// The bars of the line in hand, with their figures: its strength and its length.
        ui::Element& readings;
        ui::Image& barHp;  ///< The strength bar.
        ui::Image& track;  ///< What the bar lies in.
        ui::Image& rawLin; ///< The line's icon.
        ui::Text& hpHub;   ///< The strength in figures.
        ui::Element& shield;
        ui::Text& wins;
        ui::Text& losses;
    };

    struct Colours {
        /// The bar when whole, and then in the nineties, eighties, seventies and below.
        Color whole;
        std::array<Color, 4> worn;
        Color text, textLost;
        Color track, trackLost;
    };

    struct Sound {
        AudioSource& aud;
        ClipRef won, lost;
    };

    struct Links {
        LineShape::Links shape;
        const ChainCollider& cols;
        MaterialRef mat;     ///< Of the line.
        MaterialRef carrLin; ///< Of the line on the reel.
        /// The line's colour for each of the shop's choices.
        std::vector<Color> linCor;
        const ui::Image& barDuel; ///< The tug-of-war bar.
        Display display;
        Colours cor;
        Sound sound;
        /// Is set off where the line brushes the companion's.
        Spawner friendlyTouch;
    };

    Linha(Object& object, Game& game, Links links);

    void start() override;
    void fixedStep(float dt) override;
    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Winds on a whole new line.
    void LoadLinha();

private:
    void chooseSag();
    void showPanel();
    void colourBar();
    void colourDisplay(bool lost);
    void dye(Color colour);
    Color chosenColour() const;
    /// The reload's timeline.
    Sequence linPower();

    void contest(Rig rival);
    void judgeTangle();
    void endTangle();
    /// Cuts that rival's line.
    void Bye(Rig rival);
    /// The player won.
    void Ganhou();
    /// The player lost.
    void Perdeu();
    void announce(Outcome outcome);
    /// Wears the line after a win, or spends a shield charge instead.
    Sequence PosGanha();
    /// After a loss, mends the player's line and wears everybody else's.
    Sequence PosPerda();
    /// Follows a brush with the companion's line.
    Sequence PosFnd();

    Links links_;
    LineShape shape_{links_.shape};
    int win_ = 0;
    int los_ = 0;
    bool oneFrame_ = false; ///< A win is being paid for; others this soon come free.
};

} // namespace game
