#pragma once

#include "game/settings/grafico.h"
#include "game/settings/opt_grupo.h"
#include "scenes/common/workshop.h"
#include "scenes/settings/menu_page.h"

namespace scenes {

/// What the graphics settings act on in a scene.
struct GraphicsTargets {
    Light& sun;
    std::vector<game::Grafico::CameraEffects> cameras;
    game::OptGrupo::Links materials;
};

struct GraphicsPage {
    Component& grafico;
    Component& optGrupo;
};

/// Fills the page with the graphics options and the frame rate. Their components go on `hub`.
GraphicsPage buildGraphicsPage(const Workshop& workshop, Object& hub, const MenuPage& page,
                               const GraphicsTargets& targets);

} // namespace scenes
