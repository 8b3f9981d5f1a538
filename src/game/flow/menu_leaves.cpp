/*
 * With effects on, each tick redraws one axis of the target offset, x on even seconds and y on
 * odd, and frames in areas 2 and 3 ease the material towards it.
 */
#include "game/flow/menu_leaves.h"

#include "game/state/tick.h"

namespace game {

void MenuLeaves::frame(float dt) {
    const int area = state.save.playerArea;
    if (state.grafico.efe && (area == 2 || area == 3))
        folha_->offset = approach(folha_->offset, rangFolha_, 2, dt);
}

void MenuLeaves::onTriggerEnter(const Collider& other) {
    constexpr float Sway = 0.004f;
    if (isClockTick(other) && state.grafico.efe)
        (state.menu.evenSecond() ? rangFolha_.x : rangFolha_.y) = random.real(-Sway, Sway);
}

} // namespace game
