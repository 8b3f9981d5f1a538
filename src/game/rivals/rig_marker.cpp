#include "game/rivals/rig_marker.h"

#include "engine/ui/placement.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// Metres.
constexpr float Range = 100;

} // namespace

void RigMarker::lateFrame(float dt) {
    if (state.menu.pause) return;
    ui::Image& image = links_.hudImg;
    // Switched off or put by, it keeps its colour for when it shows again.
    if (!state.gamePlay.hud || putBy()) return image.disable();
    image.setEnabled(wanted());
    if (!image.enabled()) {
        image.color = links_.cor.inView;
        return;
    }
    place();
    image.color = approach(image.color, colour(), 4, dt);
}

bool RigMarker::putBy() const {
    return state.eixo.embol != Rig::None || state.invent.open;
}

bool RigMarker::wanted() const {
    return state.eixo.ativo && state.camPipa.ang != KiteView::Free && links_.alvo.shown() &&
           glm::distance(links_.myT.position(), links_.alvo.position()) <= Range;
}

void RigMarker::place() {
    const Vec2 middle = Vec2(scene().screenSize) / 2.0f;
    const Vec2 room = middle - 2 * middle.y * links_.bord;
    const Vec3 foraPos = links_.myCam.toScreen(links_.alvo.drawnPosition() + links_.foraFoco);
    // What is behind the camera is projected to the opposite side, and is never on the screen.
    const bool behind = foraPos.z <= 0;
    const Vec2 offset = (Vec2(foraPos) - middle) * (behind ? -1.0f : 1.0f);
    // How far out it is on each axis, where 1 is the edge of the room.
    const Vec2 reach = glm::abs(offset) / room;
    const float overshoot = std::max({reach.x, reach.y, 1e-4f});
    const bool held = behind || overshoot > 1;

    ui::Element& element = links_.hudImg.element();
    const Vec2 at = middle + (held ? offset / overshoot : offset);
    element.setScreenPosition(held ? clearOfPanel(at, reach.x >= reach.y) : at);
    element.setAngle(held ? glm::degrees(std::atan2(offset.x, -offset.y)) : 0);
}

Vec2 RigMarker::clearOfPanel(Vec2 at, bool upright) const {
    if (!links_.keepOff || !links_.keepOff->shown()) return at;
    const Vec2 half = ui::Placement::of(links_.hudImg.element()).bounds().size() / 2.0f;
    const ui::Box panel = ui::Placement::of(*links_.keepOff).bounds();
    const ui::Box covered{panel.min - half, panel.max + half};
    if (!covered.contains(at)) return at;

    // To the nearer end of the panel along the edge, if the marker fits on the screen there.
    const int along = upright ? 1 : 0;
    const bool roomBefore = covered.min[along] >= half[along];
    const bool roomAfter = covered.max[along] <= float(scene().screenSize[along]) - half[along];
    const bool nearerBefore = at[along] - covered.min[along] < covered.max[along] - at[along];
    at[along] = (nearerBefore && roomBefore) || !roomAfter ? covered.min[along] : covered.max[along];
    return at;
}

Color RigMarker::colour() const {
    const Colours& cor = links_.cor;
    const Vec3 camTela = links_.myCam.toViewport(links_.alvo.position());
    if (camTela.z > 0 && between(camTela.x, 0, 1) && between(camTela.y, 0, 1)) return cor.inView;
    if (own.pip.relo == KiteState::Cut) return cor.cut;
    return rig == Rig::Fnd && state.npc01.x1 ? cor.duelling : cor.onLine;
}

} // namespace game
