#include "game/city/piso_map.h"

#include "game/city/zone_names.h"

namespace game {

void PisoMap::onTriggerEnter(const Collider& other) {
    if (isTraffic(other)) MapOff();
    if (other.named("AreaBuy")) {
        MapOff();
        closeQuickBar();
    }
}

void PisoMap::MapOn() {
    state.piso.map = true;
    map_.enable();
    setTimeScale(1);
}

void PisoMap::MapOff() {
    state.piso.map = false;
    run(FechaMapa());
}

Sequence PisoMap::FechaMapa() {
    co_await wait(0.2f);
    // A map that was opened again meanwhile would be left frozen on the screen.
    if (!state.piso.map) map_.disable();
}

} // namespace game
