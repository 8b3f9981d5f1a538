#pragma once

#include "engine/base/refs.h"
#include "engine/physics/collider.h"
#include "game/state/codes.h"

namespace game {

/// The triggers round the ten rivals.
using ChallengeZones = engine::Numbered<const engine::Collider, RivalCount>;

/// The rival whose zone a collider is, if any.
inline Rig challengerAt(const ChallengeZones& zones, const engine::Collider& collider) {
    for (int number = 1; number <= RivalCount; ++number)
        if (&zones[number] == &collider) return rigNumbered(number);
    return Rig::None;
}

} // namespace game
