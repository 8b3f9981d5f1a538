#include "scenes/scenes.h"

namespace scenes {

void build(game::SceneId, const Workshop&) {}

void prepareArt(art::Library&) {}

} // namespace scenes
