#include "scenes/scenes.h"

#include "scenes/front/hardware_scene.h"
#include "scenes/front/title_scene.h"

namespace scenes {

void build(game::SceneId id, const Workshop& workshop) {
    if (id == game::SceneId::Hardware) buildHardwareScene(workshop);
    if (id == game::SceneId::IniTela) buildTitleScene(workshop);
}

void prepareArt(art::Library&) {}

} // namespace scenes
