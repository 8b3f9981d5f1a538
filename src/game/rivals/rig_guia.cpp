/*
 * Turns the direction to the player's kite into eixo.tgtDir, the roll that attack() makes for.
 */
#include "game/rivals/rig_guia.h"

#include <cmath>

namespace game {
namespace {

constexpr float SectorDegrees = 45;

} // namespace

void RigGuia::fixedStep(float dt) {
    if (state.menu.pause || !own.eixo.ativo || tangled()) return;
    follow(euPip_.position() - object().position(), dt);
    own.eixo.tgtDir = sector();
}

void RigGuia::follow(Vec3 toTarget, float dt) {
    const Quat look = lookRotation(toTarget, axis::Forward);
    const Quat roll(look.w, 0, 0, look.z);
    // Too short a roll has no direction to normalize, so the arrow stays put.
    if (glm::dot(roll, roll) > 1e-8f) seta_ = approach(seta_, glm::normalize(roll), 4, dt);
}

float RigGuia::sector() const {
    // It is the arrow's foot that points at the target.
    const float foot = glm::degrees(2 * std::atan2(seta_.z, seta_.w)) + 180;
    // A foot at 200 gives 180, and one at 350 rounds to 360 and wraps to 0.
    return wrapDegrees(std::round(foot / SectorDegrees) * SectorDegrees);
}

} // namespace game
