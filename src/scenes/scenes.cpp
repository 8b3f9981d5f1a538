#include "scenes/scenes.h"

#include "scenes/city/city_scene.h"
#include "scenes/front/hardware_scene.h"
#include "scenes/front/title_scene.h"

namespace scenes {

void build(game::SceneId id, const Workshop& workshop) {
    switch (id) {
    case game::SceneId::Hardware: return buildHardwareScene(workshop);
    case game::SceneId::IniTela: return buildTitleScene(workshop);
    case game::SceneId::Stage00: return buildCityScene(workshop);
    }
}

void prepareArt(art::Library&) {}

} // namespace scenes
