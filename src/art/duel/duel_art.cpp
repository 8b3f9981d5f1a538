/*
 * Draws the duel's pictures and builds the glowing meshes that mark places and people in the
 * scene. DuelArt asks the library for the screen pictures by name, handing over the function that
 * paints each. The add functions hang child objects on the one they are given and leave its own
 * pose alone. Their meshes go through addGlowing, which makes them unlit and shadowless.
 */
#include "art/duel/duel_art.h"

#include "art/common/mesh_builder.h"
#include "art/common/painter.h"
#include "art/ui/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

constexpr Color Gold = theme::Accent;

void dashes(Painter& p, float radius, int count, Color color, float width) {
    // A dash fills 0.55 of its step: with 6 of them, 33 of every 60 degrees.
    const float step = 360.0f / float(count);
    for (int i = 0; i < count; ++i)
        p.arc({}, radius, step * float(i), step * (float(i) + 0.55f)).stroke(color, width);
}

Bitmap paintCircle() {
    constexpr Color Paper[]{theme::Bad, Gold, theme::Good, theme::Plain};
    // A multiple of the four colours, so the ring closes without two alike side by side.
    constexpr int Kites = 20;
    Painter p({512, 512}, {200, 200});
    p.translate({100, 100});
    p.circle({}, 96).fillRadial({}, 96,
                                {{0, withAlpha(theme::Ink, 0.35f)}, {1, withAlpha(theme::Ink, 0.7f)}});
    p.circle({}, 96).stroke(Gold, 6);
    p.circle({}, 70).stroke(color::White, 1.6f);
    dashes(p, 63, 28, withAlpha(color::White, 0.6f), 1.2f);
    p.text("X1", {}, 58, ui::Font::Display).fillOutlined(Gold, theme::Ink, 3);
    for (int i = 0; i < Kites; ++i) {
        p.polygon({{0, -90}, {6.5f, -84}, {0, -73}, {-6.5f, -84}})
            .fillOutlined(Paper[i % 4], color::White, 0.7f);
        p.rotate(360.0f / Kites);
    }
    return p.finish();
}

Bitmap paintGlow() {
    Painter p({4, 64}, {1, 1});
    p.rect({}, {1, 1})
        .fillLinear({}, {0, 1},
                    {{0, withAlpha(Gold, 0)}, {0.6f, withAlpha(Gold, 0.18f)}, {1, withAlpha(Gold, 0.65f)}});
    return p.finish();
}

Bitmap paintDashedRing() {
    Painter p({128, 128});
    p.translate({64, 64});
    // Ink 11 wide under white 7 wide leaves a dark edge of 2 on both sides.
    dashes(p, 57, 6, theme::Ink, 11);
    dashes(p, 57, 6, color::White, 7);
    return p.finish();
}

Bitmap paintBand() {
    const Color clear = withAlpha(theme::Ink, 0), dark = withAlpha(theme::Ink, 0.72f);
    Painter p({64, 48});
    p.rect({0, 0}, {64, 48}).fillLinear({}, {64, 0}, {{0, clear}, {0.25f, dark}, {0.75f, dark}, {1, clear}});
    for (const float y : {0.0f, 47.0f})
        p.rect({0, y}, {64, 1})
            .fillLinear({}, {64, 0}, {{0, withAlpha(Gold, 0)}, {0.5f, Gold}, {1, withAlpha(Gold, 0)}});
    return p.finish();
}

Bitmap paintBubble(int dots) {
    Painter p({80, 80}, {100, 100});
    p.rect({8, 16}, {84, 56}, 22)
        .polygon({{26, 66}, {50, 66}, {22, 92}})
        .fillOutlined(color::White, theme::Ink, 4);
    // Dots lie at x 29, 50 and 71; with a count of 0 the bubble stays empty.
    for (int i = 0; i < dots; ++i) p.circle({29 + 21 * float(i), 44}, 7).fill(theme::Ink);
    return p.finish();
}

void addGlowing(Object& object, MeshRef mesh, Material material) {
    material.shading = Shading::Unlit;
    object.add<MeshRenderer>(std::move(mesh), makeMaterial(std::move(material))).castsShadow = false;
}

/// Facets from a ring of corners up to one point and down to another, each in a shade of its own.
MeshRef gem(std::span<const Vec3> ring, Vec3 top, Vec3 bottom, Color color) {
    MeshBuilder builder;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The lower triangle takes the corners the other way round, so that it faces outwards too.
        // Light and dark alternate by edge, which needs an even number of corners to hold where
        // the ring closes.
        const Vec3 from = ring[i], to = ring[(i + 1) % ring.size()];
        builder.color = glm::mix(color, color::White, i % 2 ? 0.5f : 0.15f);
        builder.triangle(from, to, top);
        builder.color = shade(color, i % 2 ? 1 : 0.72f);
        builder.triangle(to, from, bottom);
    }
    return builder.finish();
}

class Hover : public Component {
public:
    using Component::Component;

    void frame(float dt) override {
        object().rotate(0, 80 * dt, 0);
        // Sets the whole position, so this belongs on a child that may sit at its parent's origin,
        // as in addBadge. It follows the clock and so can't drift: 5 cm up and down, about once in
        // 2.9 s.
        object().setLocalPosition({0, 0.05f * static_cast<float>(std::sin(2.2 * scene().clock.now())), 0});
    }
};

} // namespace

DuelArt::DuelArt(Library& library)
    : dashedRing(library.texture("duel/dashedRing", paintDashedRing)),
      band(library.texture("duel/band", paintBand)) {
    for (int dots = 0; dots < std::ssize(bubbles); ++dots)
        bubbles[dots] =
            library.texture("duel/bubble" + std::to_string(dots), [dots] { return paintBubble(dots); });
}

void addDuelCircle(Object& parent, Library& library, float radius) {
    // The painted rim lies just inside the picture's edge.
    const float edge = radius / 0.96f, lift = 0.03f;
    MeshBuilder builder;
    // For a radius of 4.8 the picture reaches out to 5, and its rim, painted at 96 of 100, falls
    // on 4.8.
    builder.quad({-edge, lift, -edge}, {-edge, lift, edge}, {edge, lift, edge}, {edge, lift, -edge});
    addGlowing(parent.child("CirclePaint"), builder.finish(),
               {.texture = library.texture("duel/circle", paintCircle), .blend = Blend::Alpha});

    // Fills the same builder again and so relies on finish() having emptied it. The wall is 40
    // facets of 9 degrees, with v running from its top down to the ground, where the glow is
    // strongest.
    builder.surface({40, 1}, [radius](float u, float v) {
        return euler(0, 360 * u, 0) * Vec3(0, 0.55f * (1 - v), radius);
    });
    addGlowing(parent.child("CircleGlow"), builder.finish(),
               {.texture = library.texture("duel/glow", paintGlow), .blend = Blend::Alpha, .twoSided = true});
}

void addBadge(Object& object, Color color) {
    constexpr Vec3 Ring[]{{0, 0, 0.09f}, {0.13f, 0, 0}, {0, 0, -0.09f}, {-0.13f, 0, 0}};
    Object& badge = object.child("Gem");
    addGlowing(badge, gem(Ring, {0, 0.11f, 0}, {0, -0.22f, 0}, color), {.twoSided = true});
    badge.add<Hover>();
}

void addGuideArrow(Object& object, Color color, float reach) {
    // The notch at z -0.07 must stay behind 0, where the upper and lower points stand, or the
    // facets would fold over each other.
    constexpr Vec3 Outline[]{{0, 0, 0.26f}, {0.17f, 0, -0.16f}, {0, 0, -0.07f}, {-0.17f, 0, -0.16f}};
    addGlowing(object.child("Arrow", {0, 0.3f, reach}), gem(Outline, {0, 0.06f, 0}, {0, -0.06f, 0}, color),
               {.twoSided = true});
}

} // namespace art
