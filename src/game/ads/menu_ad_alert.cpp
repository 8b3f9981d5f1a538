/*
 * From 2:30 to 2:39 each frame turns and shrinks the badge, while a timer flips the picture and
 * the pointer together.
 */
#include "game/ads/menu_ad_alert.h"

#include "game/ads/timetable.h"

namespace game {
namespace {

constexpr float BlinkTime = 0.4f;
constexpr Vec2 PointerPlaces[]{{60, -30}, {90, -30}};

} // namespace

void MenuAdAlert::frame(float dt) {
    if (!clockWithin(state.menu, 2, 30, 39)) return;
    links_.badge.turn(100 * dt);
    links_.badge.approachScale(0.6f, 0.4f, dt);
    blink(dt);
    // This follows the shrinking and overrides it, so the badge is large again for the next offer.
    if (clockAt(state.menu, 2, 39)) links_.badge.setScale(1.1f);
}

void MenuAdAlert::blink(float dt) {
    pingP_ += dt;
    if (pingP_ <= BlinkTime) return;
    pingP_ = 0;
    blinked_ = !blinked_;
    links_.blinker.texture = links_.spt[blinked_];
    links_.pointer.setPosition(PointerPlaces[blinked_]);
}

} // namespace game
