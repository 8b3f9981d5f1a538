#include "drive/sparring.h"

#include "engine/math/easing.h"
#include "engine/render/renderer.h"
#include "engine/scene/polyline.h"

namespace drive {

using namespace game;

namespace {

/// What is seen of a kite: the sail, grown as kites grow with their height.
const Renderer& sailOf(const Object& assembly) {
    const Object* part = &assembly;
    for (const std::string_view name : {"Kite", "Sails", "Model"})
        part =
            *std::ranges::find_if(part->children(), [&](const Object* child) { return child->name == name; });
    return *part->find<Renderer>();
}

} // namespace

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
    // Low on the line, clear of the stretch near the kite where a tail, drawn large, tangles instead.
    return sweepLine(rig, onMyLine(0.3f), [&] { return lost() || isCut(rig); });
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

Vec3 Sparring::myLineAt(float height) {
    const auto& line = *object("MyLinFrame").find<Polyline>();
    const float level = where("Player").y + height;
    for (int k = 1; k < line.size(); ++k) {
        const Vec3 low = line.point(k - 1), high = line.point(k);
        if (high.y >= level) return blend(low, high, (level - low.y) / (high.y - low.y));
    }
    throw Refusal("the line does not reach that high");
}

bool Sparring::dropOnto(Rig rig, float height, float gap) {
    // Far enough that the tail, as long as it is drawn, hangs well clear of the line while it settles.
    constexpr float Aside = 20;
    constexpr float Speed = 2; // Metres a second, about as fast as a loose kite falls.
    const CatchState& aparo = state().rig(rig).rabi.aparo;
    Object& kite = part(rig, "FullDock");
    const Renderer& body = sailOf(kite);
    Vec3 point = myLineAt(height);
    // Held on the way that a loose kite drifts, straight at the sink, the sail falls through the point. The
    // point keeps to the line, which sways as the player's kite flies.
    const auto holdAt = [&](float aside) {
        point = myLineAt(height);
        const Vec3 along = where("MyFullDock") - where("MyPivot");
        const Vec3 across = glm::normalize(Vec3(along.z, 0, -along.x));
        const Vec3 fall = glm::normalize(where("KiteSink") - point);
        const Bounds drawn = body.worldBounds();
        const float above = gap + drawn.size().y / 2;
        kite.setPosition(kite.position() + point - fall * (above / -fall.y) + across * aside -
                         drawn.centre());
        runFrame();
    };
    for (float t = 0; t < 1.5f; t += frameSeconds()) holdAt(Aside);
    for (float aside = Aside; aside > 0 && aparo == CatchState::None; aside -= Speed * frameSeconds())
        holdAt(aside);
    until([&] { return aparo != CatchState::None || body.worldBounds().max.y < point.y - 1; }, 6);
    return aparo == CatchState::Caught;
}

bool Sparring::lost() {
    return state().pipa.relo == KiteState::Cut;
}

bool Sparring::isCut(Rig rig) {
    return state().rig(rig).pip.relo == KiteState::Cut;
}

} // namespace drive
