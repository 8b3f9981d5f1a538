#pragma once

#include "engine/base/refs.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// Teaches the kite's controls: first how to launch, then the stick, then six buttons in turn.
class Tuto : public Behaviour {
public:
    static constexpr int LessonCount = 6;

    /// Loops while the kite is in the hand.
    struct LaunchDemo {
        Object& group;
        ui::Element& hand;
        /// These two slide in from below.
        ui::Element& caption;
        ui::Element& pointers;
        ui::Element& marker; ///< Pulses.
        ui::Element& stickPointer;
        ui::Element& buttonPointer;
    };

    struct FlightDemo {
        Object& group;
        Object& stickPointer;
        ui::Element& hand;
        /// In the order in which they are taught: the pointer at each button, and the button's picture.
        Refs<Object, LessonCount> btnTuto;
        Refs<ui::Image, LessonCount> imgBtn;
    };

    struct Links {
        Object& tutoGo; ///< The whole overlay.
        ui::Image& progress;
        LaunchDemo launch;
        FlightDemo flight;
        Color dimmed, lit;
    };

    Tuto(Object& object, Game& game, const Links& links) : Behaviour(object, game, "Tuto"), links_(links) {}

    void start() override { reset(); }
    void frame(float dt) override;

    /// Closes the tutorial.
    void FechaTuto() { run(PosFecha()); }

private:
    Sequence PosFecha();
    void showLaunch(float dt);
    void showFlight(float dt);
    void clearLessons(Color buttons);
    bool over() const;
    void reset();

    Links links_;
    float timeTuto_ = 0; ///< Seconds into the tutorial.
};

/// Lets the tutorial run once in a game, and keeps it switched off for the rest.
class MenuTutorial : public Behaviour {
public:
    /// The object hears the clock's ticks.
    MenuTutorial(Object& object, Game& game, Component& tutorial)
        : Behaviour(object, game, "Menu"), tutorial_(tutorial) {}

    void onTriggerEnter(const Collider& other) override;

    void OpenTuto();

private:
    Component& tutorial_;
    bool tuto1Vez_ = false; ///< It has been opened in this game.
};

} // namespace game
