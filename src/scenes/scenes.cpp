/*
 * Picks the builder that fills a scene by its id, and has the library prepare the kits of art that
 * the scenes draw on.
 */
#include "scenes/scenes.h"

#include "art/district/textures.h"
#include "art/duel/duel_art.h"
#include "art/hud/screen_art.h"
#include "art/kites/designs.h"
#include "art/kites/tackle.h"
#include "art/people/graphs.h"
#include "art/people/wardrobe_art.h"
#include "art/sky/skies.h"
#include "art/sound/sounds.h"
#include "scenes/city/city_scene.h"
#include "scenes/front/hardware_scene.h"
#include "scenes/front/title_scene.h"

namespace scenes {

// An id without a case passes through and leaves the scene empty, with no error, so a new scene
// needs its case here.
void build(game::SceneId id, const Workshop& workshop) {
    switch (id) {
    case game::SceneId::Hardware: return buildHardwareScene(workshop);
    case game::SceneId::IniTela: return buildTitleScene(workshop);
    case game::SceneId::Stage00: return buildCityScene(workshop);
    }
}

void prepareArt(art::Library& library) {
    using namespace art;
    // In the order of need: the title's, and then the city's.
    library.prepareKits<Skies, KiteDesigns, Tackle, DistrictTextures, Sounds, PersonGraphs, ScreenArt,
                        DuelArt, WardrobeArt>();
}

} // namespace scenes
