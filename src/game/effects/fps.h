#pragma once

#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

#include <fmt/format.h>
#include <utility>

namespace game {

/// The frame-rate readout. It counts in real time, so slow motion and the pause do not change it.
class Fps : public Behaviour {
public:
    Fps(Object& object, Game& game, ui::Text& fpsHud) : Behaviour(object, game, "Fps"), fpsHud_(fpsHud) {}

    void start() override { nextPeriod_ = scene().clock.realNow() + MeasurePeriod; }

    void frame(float) override {
        ++frames_;
        if (scene().clock.realNow() <= nextPeriod_) return;
        fpsHud_.set(fmt::format("{0} FPS", static_cast<int>(std::exchange(frames_, 0) / MeasurePeriod)));
        nextPeriod_ += MeasurePeriod;
    }

private:
    static constexpr double MeasurePeriod = 0.5;

    ui::Text& fpsHud_;
    int frames_ = 0;
    double nextPeriod_ = 0;
};

} // namespace game
