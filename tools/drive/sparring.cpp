#include "drive/sparring.h"

#include "engine/math/easing.h"

namespace drive {

using namespace game;

Object& Sparring::part(Rig rig, const std::string& name) {
    return object(nameOf(rig) + name);
}

Vec3 Sparring::onMyLine(float along) {
    return blend(where("MyPivot"), where("MyFullDock"), along);
}

RigState& Sparring::bring(Rig rig, float aside, int strength) {
    part(rig, "").setPosition(where("Player") + Vec3(aside, 0, 0));
    part(rig, "Rig").show();
    state().rig(rig).lin.hp = strength;
    return state().rig(rig);
}

void Sparring::holdKiteAt(Rig rig, Vec3 point, float beyond) {
    Object& pivot = part(rig, "Pivot");
    pivot.lookAt(point);
    part(rig, "KitePoint").setLocalPosition({0, 0, glm::distance(pivot.position(), point) + beyond});
    state().rig(rig).eixo.decide = 0;
}

bool Sparring::sweepLine(Rig rig, Vec3 point, const std::function<bool()>& happened) {
    for (float above = 6; above > -6 && !happened(); above -= 4 * frameSeconds()) {
        holdKiteAt(rig, point + axis::Up * above, 14);
        runFrame();
    }
    return happened();
}

bool Sparring::crossMyLine(Rig rig) {
    return sweepLine(rig, onMyLine(0.6f), [&] { return lost() || isCut(rig); });
}

bool Sparring::catchKite(Rig rig) {
    const RigState& rival = bring(rig, 12, 50);
    if (!crossMyLine(rig)) return false;
    wait(1.2f);
    // Low on the line and from high above it, so that the tail, however it waves, meets the line well below
    // the point from which a copy can keep up with the line as it is reeled in.
    constexpr float Along = 0.4f;
    Object& kite = part(rig, "FullDock");
    kite.setPosition(onMyLine(Along) + Vec3(0, 14, 0));
    wait(1);
    for (float t = 0; t < 9 && rival.rabi.aparo == CatchState::None; t += frameSeconds()) {
        const Vec3 way = onMyLine(Along) - part(rig, "Catch").position();
        kite.setPosition(kite.position() + glm::normalize(way) * 2.0f * frameSeconds());
        runFrame();
    }
    wait(0.2f);
    return rival.rabi.aparo == CatchState::Caught;
}

bool Sparring::lost() {
    return state().pipa.relo == KiteState::Cut;
}

bool Sparring::isCut(Rig rig) {
    return state().rig(rig).pip.relo == KiteState::Cut;
}

} // namespace drive
