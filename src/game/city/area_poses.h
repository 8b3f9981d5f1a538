#pragma once

#include "engine/math/math.h"
#include "game/state/codes.h"

#include <algorithm>
#include <array>

namespace game {

/// Where something belongs in each city area.
struct AreaPoses {
    std::array<engine::Pose, AreaCount> poses;

    /// Before the player has entered an area (0), the first stands in.
    const engine::Pose& operator[](int area) const { return poses.at(std::max(area, 1) - 1); }
};

} // namespace game
