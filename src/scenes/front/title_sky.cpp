#include "scenes/front/title_sky.h"

#include "art/district/district.h"
#include "art/kites/kite_model.h"
#include "art/kites/tackle.h"
#include "art/sky/skies.h"
#include "engine/base/refs.h"
#include "engine/math/easing.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"

#include <span>

namespace scenes {
namespace {

using game::TitleBackdrop;

constexpr Color Veil = rgb(0xF2F8FF);
constexpr float ViewPitch = -13;
/// Over the roofs of a southern block, with the square on one side and the hillside houses on the other.
constexpr Vec3 Lookout{84, art::plan::PavementLevel + 15, 78};

/// Where a kite starts, as the camera sees it, and how far its nose leans to the left.
struct Start {
    Vec3 position;
    float lean;
};
/// A kite's pair is four rows on, so each block of four keeps to one side of the screen.
constexpr Start Starts[]{{{-3.2f, -0.2f, 4.2f}, 0},  {{-3.8f, 0.1f, 4.8f}, -10}, {{-2.8f, -0.4f, 3.9f}, 12},
                         {{-4.3f, 0.3f, 5.3f}, -18}, {{3.8f, 0.1f, 4.9f}, -6},   {{3.1f, -0.3f, 4.0f}, 10},
                         {{4.4f, 0.4f, 5.4f}, 18},   {{3.2f, -0.4f, 4.4f}, -12}, {{-3.8f, 0.2f, 5.1f}, 10},
                         {{-3.1f, -0.3f, 4.0f}, -8}, {{-3.7f, 0.0f, 4.6f}, -15}, {{-3.1f, -0.4f, 4.2f}, 8}};

/// A kite flies along its z and turns about its y, so here z is up the screen and y points at the viewer.
Pose poseOf(const Start& start) {
    return {start.position, euler(0, 0, start.lean) * euler(-90, 0, 0)};
}

/// Rocks a kite in the wind, and streams its tail out behind it.
class Breeze : public Component {
public:
    static constexpr int Knots = 28;

    Breeze(Object& model, Object& view, float phase)
        : Component(model), view_(view), phase_(phase),
          knots_(Refs<Object, Knots>::from([&](int) -> Object& { return view.child("Knot"); })) {}

    std::vector<Knot> knots() const { return knotsThrough(knots_); }

    void lateFrame(float) override {
        constexpr float Spacing = 0.13f;
        const float time = static_cast<float>(scene().clock.now()) + phase_;
        object().setLocalRotation(euler(90, 0, 0) *
                                  euler(14, 16 * std::sin(time * 0.9f), 9 * std::sin(time * 1.7f)));
        const Vec3 behind = -object().up(), downwind = view_.rotation() * Vec3(-0.55f, -0.75f, 0.3f);
        Vec3 point = object().pose() * art::kite::TailPoint;
        for (int knot = 0; knot < Knots; ++knot) {
            knots_[knot].setPosition(point);
            const float along = float(knot) / Knots;
            const Vec3 heading = glm::normalize(blend(behind, downwind, std::min(along * 2.2f, 0.95f)));
            const float wave = 55 * std::sqrt(along) * std::sin(along * 11 - time * 3.4f);
            point += glm::angleAxis(glm::radians(wave), view_.forward()) * heading * Spacing;
        }
    }

private:
    Object& view_;
    float phase_;
    Refs<Object, Knots> knots_;
};

TitleBackdrop::Kite addFlyingKite(const Workshop& workshop, Object& view, const Start& start,
                                  std::span<const TextureRef> designs, Color tail) {
    // Under the camera, so that the sky passes behind the kites and they never leave the picture.
    Object& kite = view.child("Kite");
    kite.setLocalPose(poseOf(start));
    Object& model = kite.child("Model");
    const MaterialRef paper = art::makeKitePaper(designs.front());
    art::addKite(model, workshop.library, paper).castsShadow = false;

    const auto& breeze = model.add<Breeze>(view, start.position.x);
    model.add<LineRenderer>(breeze.knots(), RibbonStyle{art::makeRibbon(workshop.library, tail), 0.17f});
    const RibbonStyle thread{
        makeMaterial(
            {.color = withAlpha(color::White, 0.75f), .shading = Shading::Unlit, .blend = Blend::Alpha}),
        0.004f};
    const Object& hand = view.child("Hand", {start.position.x * 0.2f, -3.0f, 2.5f});
    model.add<LineRenderer>(std::vector<Knot>{hand, model}, thread);
    for (const Vec3 end : {art::kite::UpperBridle, art::kite::LowerBridle})
        model.add<LineRenderer>(std::vector<Knot>{model, model.child("Bridle", end)}, thread);
    return {kite, paper, {designs.begin(), designs.end()}};
}

void addNeighbourhood(const Workshop& workshop) {
    const auto site = std::make_unique<art::Site>();
    art::modelDistrict(*site);
    art::showDistrict(workshop.scene.create("District"), *site, art::DistrictMaterials(workshop.library));
}

} // namespace

TitleSky buildTitleSky(const Workshop& workshop, ui::Element& screen) {
    Scene& scene = workshop.scene;
    Object& turntable = scene.create("Title camera", Lookout);
    Object& view = turntable.child("View");
    view.setLocalRotation(euler(ViewPitch, 0, 0));
    view.add<Camera>();
    addNeighbourhood(workshop);
    auto& sun = scene.create("Sun").add<Light>(Light::Kind::Sun);
    const auto showSky = [&skies = workshop.kit<art::Skies>().title, &sun](int sky) {
        skies.at(sky).showWith(sun);
    };
    showSky(0);

    const auto& designs = workshop.kit<art::KiteDesigns>();
    const TitleBackdrop::Links backdrop{
        .cam = turntable,
        .pip = addFlyingKite(workshop, view, Starts[0], designs.pipas, art::PaintColors[2]),
        .rai = addFlyingKite(workshop, view, Starts[4], designs.raias, art::PaintColors[6]),
        .puxa = 0.11f,
        .gira = 2,
        .respPoint = decltype(TitleBackdrop::Links::respPoint)::from([&](int number) -> Object& {
            Object& point = view.child("Start");
            point.setLocalPose(poseOf(Starts[number - 1]));
            return point;
        }),
        .showSky = showSky,
        .transit = screen.child("Veil").add<ui::Image>(),
        .open = withAlpha(Veil, 0),
        .veiled = Veil};
    return {backdrop, {.sun = sun, .cameras{{view.add<AmbientOcclusion>(), view.add<PostEffect>()}}}};
}

} // namespace scenes
