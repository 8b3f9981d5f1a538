/*
 * Blows the shirt's cloth according to how the player moves and faces. While the shirt is seen,
 * clock ticks make its sensor longer and shorter by turns, and a sensor that enters the ground has
 * the wind worked out again.
 */
#include "game/player/roupa.h"

#include "game/state/tags.h"
#include "game/state/tick.h"

namespace game {
namespace {

constexpr Vec3 SensorDipped{0.02f, 0.02f, 0.1f};

/// The way the wind blows for somebody facing north, east, south and west.
constexpr Vec3 Winds[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};

} // namespace

std::optional<float> Roupa::windStrength() const {
    if (state.movPlayer.movAct == PlayerMode::Bike) return state.bike.acel > 2 ? 3 : 2;
    // Empty in the other modes, and the caller then leaves the last wind blowing.
    if (!state.movPlayer.onFoot()) return {};
    if (links_.inp.sprint) return 4;
    return links_.inp.moving() ? 3 : 1;
}

void Roupa::onTriggerEnter(const Collider& other) {
    const auto strength = windStrength();
    if (!strength || !isGroundOrScenery(other)) return;
    const float sector = wrapDegrees(eulerOf(links_.eu.rotation()).y + 45) / 90;
    // Heading 80 gives 125 / 90, about 1.39, so the wind for east. Exactly 45 gives a whole 1, on
    // the border of two sectors, and the wind stays as it was.
    if (sector != std::floor(sector))
        links_.roupa.externalAcceleration = Winds[static_cast<int>(sector)] * *strength;
}

void Roupa::onVisible() {
    // With effects off, vejo is not set either, so the ticks leave the sensor alone.
    if (!state.grafico.efe) return;
    state.roupa.vejo = true;
    links_.roupa.enable();
}

void Roupa::onInvisible() {
    state.roupa.vejo = false;
    links_.roupa.disable();
    links_.coli.setSize(SensorAtRest);
}

void MenuShirt::onTriggerEnter(const Collider& other) {
    if (isClockTick(other) && state.roupa.vejo)
        roupaCol_.setSize(state.menu.evenSecond() ? Roupa::SensorAtRest : SensorDipped);
}

} // namespace game
