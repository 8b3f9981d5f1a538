/*
 * Makes the flat signs that float over the world or the map: badges, an arrow, a fan of light and
 * a ring. Each function shapes a small mesh, with a painted texture or with colours that fade by
 * vertex, and hands it to one helper that hangs it on a child of the parent. The returned renderer
 * belongs to that child, not to the parent itself.
 */
#include "art/district/markers.h"

#include "art/district/shapes.h"
#include "art/ui/theme.h"

namespace art {
namespace {

MeshRenderer& addUnlit(Object& parent, MeshBuilder& builder, TextureRef texture = {}) {
    // Alpha blending lets the faded vertices vanish, and two sides keep a marker visible from
    // behind.
    const MaterialRef material = makeMaterial({.texture = std::move(texture),
                                               .shading = Shading::Unlit,
                                               .blend = Blend::Alpha,
                                               .twoSided = true,
                                               .fogged = false});
    auto& renderer = parent.child("Marker").add<MeshRenderer>(builder.finish(), material);
    renderer.castsShadow = false;
    return renderer;
}

MeshRenderer& addPicture(Object& parent, TextureRef texture) {
    MeshBuilder builder;
    // A panel is placed by the middle of its bottom edge, so -0.5 centres the unit square on the
    // parent.
    panel(builder, {0, -0.5f, 0}, Vec2(1));
    return addUnlit(parent, builder, std::move(texture));
}

Bitmap paintBadge(Icon icon, Color colour) {
    const Bitmap glyph = paintIcon(icon);
    // A glyph 64 across gets margins of 16 and a badge 96 across, so it covers the middle two
    // thirds.
    const IVec2 margin = glyph.size / 4;
    Painter p(glyph.size + 2 * margin, Vec2(100));
    p.circle(Vec2(50), 48).fill(theme::Ink);
    p.circle(Vec2(50), 41).fillOutlined(colour, color::White, 4.5f);
    Bitmap badge = p.finish();
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            Color8& pixel = badge.at(x + margin.x, y + margin.y);
            const Color over = Color(glyph.at(x, y)) / 255.0f;
            // Mixing towards an opaque glyph colour keeps the disc solid: a half-clear glyph pixel
            // over alpha 1 stays at 1, where its own alpha would pull it down to 0.75.
            pixel = toBytes(glm::mix(Color(pixel) / 255.0f, withAlpha(over, 1), over.a));
        }
    }
    return badge;
}

Bitmap paintArrow() {
    Painter p(IVec2(96), Vec2(100));
    p.circle(Vec2(50), 44).fillOutlined(theme::Plain, color::White, 5);
    p.polygon({{50, 16}, {74, 76}, {50, 63}, {26, 76}}).fill(color::White);
    return p.finish();
}

} // namespace

MeshRenderer& addBadge(Object& parent, Library& library, Icon icon, Color colour) {
    return addPicture(parent, library.texture("Badge" + std::to_string(static_cast<int>(icon)),
                                              [=] { return paintBadge(icon, colour); }));
}

MeshRenderer& addMapArrow(Object& parent, Library& library) {
    return addPicture(parent, library.texture("MapArrow", paintArrow));
}

MeshRenderer& addViewCone(Object& parent) {
    MeshBuilder builder;
    builder.color = withAlpha(color::White, 0);
    builder.triangle({}, {-0.7f, 1, 0}, {0.7f, 1, 0});
    // The first vertex is the corner at the origin, so the light is strongest there and fades to
    // nothing at the far edge. The corners' order above matters.
    builder.mesh().vertices.front().color.a = 220;
    return addUnlit(parent, builder);
}

MeshRenderer& addGroundRing(Object& parent, float radius, Color colour) {
    constexpr float Height = 0.45f;
    const Outline ring = oval({}, Vec2(radius), 24);
    MeshBuilder builder;
    builder.color = withAlpha(colour, 0.75f);
    band(builder, ring, 0.05f, oval({}, Vec2(radius - 0.08f), 24), 0.05f);
    band(builder, ring, 0.05f, ring, Height);
    // The upright band fades out towards its top. The exact comparison holds because the band gets
    // this very constant as its height; a computed height could miss it.
    for (Vertex& vertex : builder.mesh().vertices)
        if (vertex.position.y == Height) vertex.color.a = 0;
    return addUnlit(parent, builder);
}

} // namespace art
