/*
 * Draws the texts of a duel: titles, score, the warning for leaving the circle, and the closing
 * bar. The show methods pass through `announce`, which sets the texts and stores a motion;
 * `animateTitle` then carries that motion out a little per frame. The warning and the closing bar
 * have panels of their own and are given their remaining time by the caller.
 */
#include "game/duel/duel_screen.h"

#include "engine/math/easing.h"
#include "game/state/phrase.h"

#include <cmath>

namespace game {
namespace {

constexpr Phrase Intro{"Iniciando o X1", "Starting the o X1", "Comenzando el X1"};
constexpr Phrase Rule{"O 1º a pontuar 5 rounds vence", "1st to score 5 rounds wins",
                      "El primero en anotar 5 rondas gana"};
constexpr Phrase FightCall{"Combate", "Combat", "Combate"};
constexpr Phrase RoundWon{"Round vencido", "Round won", "Ronda ganada"};
constexpr Phrase RoundLost{"Round perdido", "Lost round", "Ronda perdida"};
constexpr Phrase DuelWon{"Vencedor", "Winner", "Ganador"};
constexpr Phrase DuelLost{"Derrota", "Defeat", "Fracaso"};
constexpr Phrase StayInside{"Fique dentro do Círculo", "Stay within the Circle",
                            "Manténgase dentro del círculo"};
constexpr Phrase Abandoning{"Você está abandonando o X1", "You are abandoning the X1",
                            "Estas abandonando el X1"};
constexpr Phrase ClosingWord{"Fechando", "Closing", "Cerrando"};

constexpr Vec2 RuleAside{-200, -285}, RuleUnderResult{0, -160};
constexpr Vec2 ArrowOutside{-160, 0};
constexpr float ClosingBarSeconds = 5;

} // namespace

// `announce` shows the title panel, so the panels can be hidden only after it. The animation step
// of 0 s still applies the resting scale and angle at once.
void DuelScreen::clear() {
    announce(Motion::Rest, {}, links_.cor.plain);
    animateTitle(0);
    for (ui::Element* panel :
         {&title_.panel, &links_.score.panel, &links_.warning.panel, &links_.closing.panel})
        panel->hide();
}

void DuelScreen::showIntro() {
    announce(Motion::Loom, Intro[language()], links_.cor.plain, {}, Rule[language()]);
}

void DuelScreen::showRound(int round) {
    announce(Motion::Grow, "Round", links_.cor.plain, std::to_string(round));
}

void DuelScreen::showFightCall() {
    announce(Motion::Swing, FightCall[language()], links_.cor.fight);
}

// The resting motion replaces the last one before the panel goes, so a swing does not carry on
// behind it.
void DuelScreen::endTitles() {
    announce(Motion::Rest, {}, links_.cor.plain);
    hideTitle();
}

void DuelScreen::showRoundResult(Outcome outcome) {
    announceResult(outcome, (outcome == Outcome::Won ? RoundWon : RoundLost)[language()], {},
                   Rule[language()]);
}

void DuelScreen::showDuelResult(Outcome outcome) {
    const bool won = outcome == Outcome::Won;
    // The sum is only a text here; the balance is not touched.
    announceResult(outcome, (won ? DuelWon : DuelLost)[language()], won ? "+ $ 10" : "", {});
}

void DuelScreen::showScore(int player, int rival) {
    links_.score.panel.show();
    links_.score.player.set(std::to_string(player));
    links_.score.rival.set(std::to_string(rival));
}

void DuelScreen::announce(Motion motion, std::string_view heading, Color colour, std::string_view figure,
                          std::string_view rule) {
    animTxt_ = motion;
    title_.panel.show();
    title_.heading.set(heading);
    title_.heading.style.color = colour;
    title_.figure.set(figure);
    title_.figure.style.color = links_.cor.figure;
    title_.rule.set(rule);
    // Without a rule the strip is hidden, as for a round's number, so no empty band shows.
    title_.ruleStrip.setShown(!rule.empty());
}

void DuelScreen::announceResult(Outcome outcome, std::string_view heading, std::string_view figure,
                                std::string_view rule) {
    const bool won = outcome == Outcome::Won;
    announce(won ? Motion::Rise : Motion::Sink, heading, won ? links_.cor.won : links_.cor.lost, figure,
             rule);
    // The result motions never turn the title, so a tilt left by the fight call's swing would
    // otherwise remain.
    title_.holder.setAngle(0);
}

void DuelScreen::animateTitle(float dt) {
    struct Course {
        float height, scale, rate;
    };
    // In the order of `Motion`.
    constexpr Course Courses[]{{0, 0.5f, 0}, {0, 0.8f, 1}, {0, 1.2f, 2},
                               {0, 1.2f, 2}, {200, 1, 2},  {-80, 0.8f, 1}};
    // The motion's value is the row number, so a new motion needs its row in the same place.
    const Course& course = Courses[static_cast<int>(animTxt_)];
    // The height is set at once while the scale eases towards its goal, so a title jumps into
    // place and then grows or shrinks.
    title_.holder.setPosition({0, course.height});
    title_.holder.approachScale(course.scale, course.rate, dt);
    if (animTxt_ == Motion::Swing) swing(dt);
    if (animTxt_ == Motion::Rest) {
        title_.holder.setScale(course.scale);
        title_.holder.setAngle(0);
    }

    // Under a result the rule strip is full size and glides to the centre; otherwise it is at 0.8
    // and glides aside.
    const bool result = animTxt_ == Motion::Rise || animTxt_ == Motion::Sink;
    title_.ruleStrip.setScale(result ? 1 : 0.8f);
    title_.ruleStrip.approachPosition(result ? RuleUnderResult : RuleAside, 2, dt);
}

void DuelScreen::swing(float dt) {
    // The goals lie 45 degrees to either side, but the swing turns back about 5 degrees past
    // upright. With `pingP_` false the angle climbs towards 45 and flips the flag on reaching 5;
    // it then falls through 0 to 355, which flips it back. The wide ranges also catch a long frame
    // that jumps past the turning point.
    title_.holder.approachAngle(pingP_ ? 315 : 45, 2, dt);
    const float angle = title_.holder.object().localEuler().z;
    if (pingP_ ? between(angle, 180, 355) : between(angle, 5, 180)) pingP_ = !pingP_;
}

void DuelScreen::warn(float secondsLeft, float dt) {
    const Warning& warning = links_.warning;
    // Even seconds bring the arrow in with the call to stay, and odd ones send it out with the
    // notice of abandoning.
    const bool even = state_.menu.evenSecond();
    hideTitle();
    warning.panel.show();
    // Rounds to the nearest second, so 2.6 shows 3 and 2.4 shows 2.
    warning.countdown.set(std::to_string(std::lround(secondsLeft)));
    warning.countdown.element().approachScale(2, 0.1f, dt);
    warning.indica.approachPosition(even ? Vec2() : ArrowOutside, 4, dt);
    warning.text.set((even ? StayInside : Abandoning)[language()]);
    warning.text.style.shadow = approach(warning.text.style.shadow, even ? Vec2(6, -6) : Vec2(3, -3), 4, dt);
}

// `warn` only ever enlarges the countdown, so without this a second warning would start at the
// size the first one reached.
void DuelScreen::resetWarning() {
    links_.warning.countdown.element().setScale(1);
    links_.warning.indica.setPosition(ArrowOutside);
}

void DuelScreen::showClosing(float seconds) {
    hideWarning();
    links_.closing.panel.show();
    // The bar is full at 5 s and, with 2 s left, stands at 0.4.
    links_.closing.barraX.setFill(seconds / ClosingBarSeconds);
    links_.closing.word.set(ClosingWord[language()]);
}

} // namespace game
