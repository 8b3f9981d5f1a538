#pragma once

#include "engine/physics/collider.h"

namespace game {

/// The object on the clock's arm. Each time it passes through the clock's trigger is one game second.
constexpr const char* ClockUni = "ClockUni";

inline bool isClockTick(const engine::Collider& entering) {
    return entering.named(ClockUni);
}

} // namespace game
