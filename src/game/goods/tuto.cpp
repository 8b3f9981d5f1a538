/*
 * Plays the tutorial from one clock, timeTuto_, which frame advances while the tutorial is running
 * and the game is not paused. The length of the line chooses the demonstration: launching loops
 * over a short stretch of the clock, and flying lets it run on through the stick moves and button
 * lessons. Whenever the tutorial is not running, reset puts the clock and the pointers back, so
 * that the next run begins afresh.
 */
#include "game/goods/tuto.h"

#include "game/state/tick.h"

#include <utility>

namespace game {
namespace {

constexpr float Duration = 14;
/// The line length that parts a kite in the hand from one in the air.
constexpr float Launched = 2;
constexpr float PulseStart = 2, PulsePeak = 2.2f, PulseEnd = 2.4f;
constexpr float FirstLesson = 4.5f, LessonTime = 1.5f;
constexpr Vec2 HandRaised{0, 100};

struct StickMove {
    float until;
    Vec2 to;
};
// Entries must stay in rising order of time, since showFlight takes the first whose end is not yet
// reached: at 3.2 s that is the second, which sends the hand to {-100, 0}. The last ends at
// FirstLesson, where the button lessons take over.
constexpr StickMove StickMoves[]{{3, {100, 0}}, {3.5f, {-100, 0}}, {4, {0, -100}}, {FirstLesson, {0, 100}}};

} // namespace

void Tuto::frame(float dt) {
    if (state.menu.pause) return;
    links_.tutoGo.setShown(state.menu.tuto == TutorialState::Running);
    if (!links_.tutoGo.shownSelf()) return reset();

    timeTuto_ += dt;
    links_.progress.setFill(timeTuto_ / Duration);
    if (state.eixo.dist < Launched) showLaunch(dt);
    if (state.eixo.dist > Launched) showFlight(dt);
    if (over()) FechaTuto();
}

bool Tuto::over() const {
    // The time limit is reached in flight, since showLaunch keeps setting the clock back.
    return timeTuto_ > Duration || state.movPlayer.onFoot() || state.pipa.relo == KiteState::Cut ||
           state.pipa.x1 == DuelState::Running;
}

void Tuto::showLaunch(float dt) {
    const LaunchDemo& demo = links_.launch;
    demo.group.show();
    links_.flight.group.hide();
    clearLessons(links_.dimmed);
    // Repeats the pulse from 2 s to 2.4 s until the kite is launched. If the line becomes short
    // again during the lessons, this also rewinds the clock, so they start over at the next
    // launch.
    if (timeTuto_ > PulseEnd) timeTuto_ = PulseStart;
    if (timeTuto_ < 1) return demo.hand.approachPosition(HandRaised, 2, dt);

    demo.hand.setPosition(HandRaised);
    // From 1 s to 2 s the caption and pointers glide in from the offsets that reset gave them;
    // after that they are pinned in place.
    const bool sliding = timeTuto_ < PulseStart;
    for (ui::Element* panel : {&demo.caption, &demo.pointers})
        sliding ? panel->approachPosition({}, 8, dt) : panel->setPosition({});
    if (sliding) return;

    const bool swelling = timeTuto_ < PulsePeak;
    demo.hand.approachScale(swelling ? 1.4f : 1, 4, dt);
    demo.marker.approachScale(swelling ? 2 : 1, 4, dt);
    demo.stickPointer.approachPosition({swelling ? -200 : -180, -60}, 4, dt);
    demo.buttonPointer.approachPosition({swelling ? 280 : 260, -120}, 4, dt);
}

void Tuto::showFlight(float dt) {
    const FlightDemo& demo = links_.flight;
    links_.launch.group.hide();
    demo.group.show();
    if (timeTuto_ < PulseEnd) return;

    demo.stickPointer.setShown(timeTuto_ < FirstLesson);
    for (const StickMove& move : StickMoves)
        if (timeTuto_ < move.until) return demo.hand.approachPosition(move.to, 4, dt);

    // At 5.9 s, 1.4 / 1.5 truncates to lesson 0, and at 6 s lesson 1 begins. The upper bound holds
    // the last lesson, keeping the index inside both lists until the time runs out.
    const int lesson = std::min(static_cast<int>((timeTuto_ - FirstLesson) / LessonTime), LessonCount - 1);
    for (int each = 0; each < LessonCount; ++each) demo.btnTuto[each].setShown(each == lesson);
    // Earlier buttons are not dimmed again here, so they stay lit as the lessons advance.
    demo.imgBtn[lesson].color = links_.lit;
}

void Tuto::clearLessons(Color buttons) {
    const FlightDemo& demo = links_.flight;
    demo.stickPointer.hide();
    for (Object& pointer : demo.btnTuto) pointer.hide();
    for (ui::Image& image : demo.imgBtn) image.color = buttons;
}

Sequence Tuto::PosFecha() {
    // Closing stops frame from showing the tutorial, while MenuTutorial, which waits for None,
    // leaves the component enabled for the 0.2 s.
    state.menu.tuto = TutorialState::Closing;
    reset();
    co_await wait(0.2f);
    state.menu.tuto = TutorialState::None;
}

void Tuto::reset() {
    const LaunchDemo& demo = links_.launch;
    timeTuto_ = 0;
    for (Object* group : {&links_.tutoGo, &demo.group, &links_.flight.group}) group->hide();
    demo.hand.setPosition({});
    demo.caption.setPosition({0, -120});
    demo.pointers.setPosition({0, -1200});
    demo.hand.setScale(1);
    demo.marker.setScale(1);
    // Gives the buttons their lit colour back, as the launch demonstration dims them.
    clearLessons(links_.lit);
    links_.progress.setFill(0);
}

void MenuTutorial::onTriggerEnter(const Collider& other) {
    if (isClockTick(other) && state.menu.tuto == TutorialState::None) tutorial_.disable();
}

void MenuTutorial::OpenTuto() {
    // The exchange sets the flag and returns its old value, so only the first call enables the
    // tutorial.
    if (!std::exchange(tuto1Vez_, true)) tutorial_.enable();
}

} // namespace game
