#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A scene's time, in seconds. Scaled time slows down with `timeScale`; real time does not.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    /// The opening and the duel wait for timers to fall inside windows 0.1 s wide; no frame may jump one.
    static constexpr float LongestFrame = 0.08f;

    float timeScale = 1;

    /// Scaled time since the scene began.
    double now() const { return now_; }
    double realNow() const { return realNow_; }
    /// The scaled length of the current frame.
    float frameTime() const { return frameTime_; }
    std::uint64_t frame() const { return frame_; }
    /// The number of the running or, between steps, the last fixed step.
    std::uint64_t step() const { return step_; }
    bool inFixedStep() const { return inFixedStep_; }
    /// How far the frame has got from the last fixed step to the next, 0..1.
    float stepFraction() const { return std::clamp(static_cast<float>(unstepped_ / FixedStep), 0.0f, 1.0f); }

private:
    friend class Scene;

    void beginFrame(float realSeconds) {
        frameTime_ = std::min(realSeconds, LongestFrame) * timeScale;
        realNow_ += realSeconds;
        now_ += frameTime_;
        unstepped_ += frameTime_;
        ++frame_;
    }

    /// Begins the next fixed step, if this frame has time left for one.
    bool nextFixedStep() {
        inFixedStep_ = unstepped_ >= FixedStep - 1e-7;
        if (inFixedStep_) {
            unstepped_ -= FixedStep;
            ++step_;
        }
        return inFixedStep_;
    }

    double now_ = 0;
    double realNow_ = 0;
    double unstepped_ = 0;
    float frameTime_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t step_ = 0;
    bool inFixedStep_ = false;
};

} // namespace engine
