/*
 * Paints a coin's face, wraps it round a short cylinder and attaches a component that moves the
 * model by the scene's clock.
 */
#include "art/pick_ups/coin.h"

#include "art/common/mesh_builder.h"
#include "art/common/painter.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

Bitmap paintFace() {
    const Color rim = rgb(0xE8960C);
    Painter painter(IVec2(96), Vec2(2));
    painter.translate(Vec2(1));
    painter.circle({}, 0.98f).fill(rim);
    painter.circle({}, 0.8f).fillLinear(Vec2(-0.6f), Vec2(0.6f), {{0, rgb(0xFFF08A)}, {1, rgb(0xFFC21F)}});
    painter.polygon({{0, -0.58f}, {0.42f, -0.14f}, {0, 0.6f}, {-0.42f, -0.14f}});
    painter.line({0, -0.58f}, {0, 0.6f}).line({-0.42f, -0.14f}, {0.42f, -0.14f}).stroke(rim, 0.09f);
    return painter.finish();
}

MeshRef modelCoin() {
    constexpr float Radius = 0.22f;
    MeshBuilder builder;
    builder.rod({0, 0, -0.025f}, {0, 0, 0.025f}, Radius, Radius, 14);
    // Projects the face flat along z, flipping y. The edge lands 0.47 from the middle, or 0.94 in
    // the painter's units, which lies in the rim's band from 0.8 to 0.98, so the coin's side gets
    // the rim colour.
    for (Vertex& vertex : builder.mesh().vertices)
        vertex.uv = 0.5f + Vec2(vertex.position.x, -vertex.position.y) * (0.47f / Radius);
    return builder.finish();
}

class Twirl : public Component {
public:
    using Component::Component;

    void animate(float /*dt*/) override {
        // Reads the clock instead of adding up steps, so the coins of a scene move in unison; a
        // turn takes 360 / 160 = 2.25 s.
        const auto time = static_cast<float>(scene().clock.now());
        object().setLocalPose({{0, 0.9f + 0.08f * std::sin(3 * time), 0}, euler(0, 160 * time, 0)});
    }
};

} // namespace

Coin::Coin(Library& library) : face(library.texture("Coin", paintFace)), mesh(modelCoin()) {}

void addCoin(Object& parent, Library& library) {
    constexpr float SeenWithin = 30;
    const auto& coin = library.kit<Coin>();
    Object& model = parent.child("Coin");
    model.add<Twirl>();
    auto& renderer =
        model.add<MeshRenderer>(coin.mesh, makeMaterial({.texture = coin.face, .shading = Shading::Unlit}));
    renderer.castsShadow = false;
    renderer.viewDistance = SeenWithin;
}

} // namespace art
