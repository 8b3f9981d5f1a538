#pragma once

#include "engine/ui/element.h"

namespace game {

/// Draws the eye to a choice: once a second it rocks from side to side, and a mark pulses with it.
class Swing {
public:
    explicit Swing(float pulseScale) : pulseScale_(pulseScale) {}

    void step(engine::ui::Element& chosen, engine::ui::Element& mark, float dt) {
        constexpr float Tilt = 15, Rate = 4;
        rawFx_ += dt;
        const bool outward = rawFx_ < 0.5f;
        chosen.approachAngle(outward ? Tilt : -Tilt, Rate, dt);
        mark.approachScale(outward ? pulseScale_ : 1, Rate, dt);
        if (rawFx_ > 1) rawFx_ = 0;
    }

private:
    float pulseScale_;
    float rawFx_ = 0; ///< Seconds into the cycle.
};

} // namespace game
