#pragma once

#include "engine/math/easing.h"

namespace game {

/// The attack-sector sensor: an arrow that swings round after the target, as the flyers see it, and names
/// the nearest of eight rolls that point a kite's nose that way.
class RigGuia {
public:
    void follow(engine::Vec3 toTarget, float dt) {
        const engine::Quat look = engine::lookRotation(toTarget, engine::axis::Forward);
        const engine::Quat roll(look.w, 0, 0, look.z);
        if (glm::dot(roll, roll) > 1e-8f) seta_ = engine::approach(seta_, glm::normalize(roll), 4, dt);
    }

    /// 0, 45, ... 315. It is the arrow's foot that points at the target.
    float sector() const {
        const float foot = glm::degrees(2 * std::atan2(seta_.z, seta_.w)) + 180;
        return engine::wrapDegrees(std::round(foot / 45) * 45);
    }

private:
    engine::Quat seta_{1, 0, 0, 0}; ///< The arrow.
};

} // namespace game
