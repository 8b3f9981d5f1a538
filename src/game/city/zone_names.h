#pragma once

#include "engine/physics/collider.h"
#include "game/state/codes.h"

namespace game {

/// The number in a collider's name, such as 3 in "Car03Trig", if it is 1..`most`; else 0.
inline int numberIn(const engine::Collider& collider, std::string_view before, int most,
                    std::string_view after = {}) {
    const std::string_view name = collider.object().name;
    if (name.size() != before.size() + 2 + after.size() || !name.starts_with(before) ||
        !name.ends_with(after))
        return 0;
    const int number = name[before.size() + 1] - '0';
    return name[before.size()] == '0' && number >= 1 && number <= most ? number : 0;
}

/// Whether it is the bumper or the body trigger of a traffic car, which run people over.
inline bool isTraffic(const engine::Collider& collider) {
    return numberIn(collider, "Car", TrafficCarCount, "mov") || numberIn(collider, "ColCar", TrafficCarCount);
}

/// The city area that a trigger marks, or 0.
inline int areaOf(const engine::Collider& collider) {
    return numberIn(collider, "A", AreaCount);
}

} // namespace game
