/*
 * Makes the reels, spools of line, ribbons and tails, both as models and as painted pictures. A
 * row of ReelFaces describes a reel, and forEachPiece hands its spokes and teeth to the mesh
 * builder and to the icon painter alike, so the two agree. The Tackle constructor models the reels
 * itself and gives the library a function to paint each icon. makeRibbon and addReel then take
 * what they need from that one Tackle.
 */
#include "art/kites/tackle.h"

#include "art/common/mesh_builder.h"
#include "art/common/painter.h"

#include <fmt/format.h>

namespace art {
namespace {

constexpr float ReelRadius = 0.13f, ReelHalfWidth = 0.028f;
/// Entries of a reel renderer's palette.
enum Tint : std::uint32_t { Untinted, Paint, Thread };

/// The face of a reel, whose radius is 1. Its model and its icon are both made from this.
struct ReelFace {
    int spokes;
    /// The width of a spoke at the hub and at the rim.
    float rootWidth, tipWidth;
    /// Degrees by which the tip of a spoke leads its root.
    float sweep;
    float hub;
    /// The inner radius of the rim.
    float rim;
    /// Teeth round the edge.
    int studs = 0;
};

// The row is the look, shared by a reel's model and its icon. Rows that leave out the last number
// have no teeth.
constexpr std::array<ReelFace, TackleLooks> ReelFaces{{
    {4, 0.26f, 0.26f, 0, 0.3f, 0.82f},
    {3, 0.3f, 0.8f, 0, 0.28f, 0.84f},
    {6, 0.14f, 0.14f, 0, 0.24f, 0.8f},
    {5, 0.5f, 0.06f, 0, 0.36f, 0.86f},
    {4, 0.2f, 0.5f, 35, 0.26f, 0.82f},
    {8, 0.1f, 0.1f, 0, 0.4f, 0.76f, 8},
    {2, 0.5f, 1, 0, 0.42f, 0.8f, 4},
    {12, 0.06f, 0.06f, 0, 0.2f, 0.88f},
    {6, 0.1f, 0.5f, 0, 0.5f, 0.84f, 6},
    {7, 0.22f, 0.1f, -45, 0.3f, 0.8f},
    {3, 0.6f, 0.14f, 40, 0.4f, 0.78f, 12},
    {8, 0.36f, 0.04f, 0, 0.45f, 0.86f, 16},
    {10, 0.1f, 0.24f, 50, 0.34f, 0.74f, 20},
}};

Vec2 turned(Vec2 point, float degrees) {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

/// Calls `piece(corners)` for each spoke and each tooth.
template <class Piece>
void forEachPiece(const ReelFace& face, Piece&& piece) {
    // `corners` is a copy that is turned a step further after each piece, by 90 degrees for four
    // spokes. With a count of 0 the loop is skipped, and with it the division.
    const auto repeat = [&](int count, std::array<Vec2, 4> corners) {
        for (int copy = 0; copy < count; ++copy) {
            piece(corners);
            for (Vec2& corner : corners) corner = turned(corner, 360.0f / float(count));
        }
    };
    // Puts the corners of the tip on a circle of radius sqrt(0.9), about 0.95, whatever the width:
    // a half width of 0.13 gives a reach of 0.94. That lies between the rim's inner radius and 1,
    // so the rim hides the ends. Half of tipWidth must stay below 0.95 or the root is of a
    // negative number.
    const float root = face.rootWidth / 2, tip = face.tipWidth / 2, reach = std::sqrt(0.9f - tip * tip);
    // Only the tips are swept; the roots stay put, close enough to the centre for the hub to cover
    // them.
    repeat(
        face.spokes,
        {{{-root, 0.1f}, turned({-tip, reach}, face.sweep), turned({tip, reach}, face.sweep), {root, 0.1f}}});
    repeat(face.studs, {{{-0.11f, 0.95f}, {-0.05f, 1.13f}, {0.05f, 1.13f}, {0.11f, 0.95f}}});
}

/// One of the two cheeks, about the y axis, in the face's own units.
void modelCheek(MeshBuilder& builder, const ReelFace& face) {
    // Half the width of the reel in units of its radius, about 0.215. The scale in modelReel
    // brings it back to 0.028 metres.
    constexpr float Height = ReelHalfWidth / ReelRadius;
    builder.tint = Paint;
    builder.lathe({{face.rim, Height}, {(1 + face.rim) / 2, Height + 0.06f}, {1, Height}}, 14);
    forEachPiece(face, [&](const std::array<Vec2, 4>& corners) {
        const auto at = [&](int corner) { return Vec3(corners[corner].x, Height, corners[corner].y); };
        builder.quad(at(0), at(1), at(2), at(3));
    });
    // A low cone that ends 0.01 above the plane of the spokes, so the two do not share a surface.
    builder.lathe({{0, Height + 0.12f}, {face.hub, Height + 0.01f}}, 8);
}

MeshRef modelReel(const ReelFace& face) {
    MeshBuilder builder;
    const auto whole = [&] {
        modelCheek(builder, face);
        // The other cheek is the same one mirrored in y.
        builder.within({}, [&] { modelCheek(builder, face); }, {1, -1, 1});
        builder.tint = Thread;
        // The thread stops at 0.17, short of the cheeks at 0.215, and its radius is less than that
        // of any rim in the table, so it shows between the spokes.
        builder.rod({0, -0.17f, 0}, {0, 0.17f, 0}, 0.68f, 0.68f, 10);
        builder.tint = Untinted;
        builder.color = rgb(0x3A2A22);
        builder.rod({0, -0.75f, 0}, {0, 0.75f, 0}, 0.11f, 0.11f, 5);
    };
    // Lays the axle, built along y, along x and scales the whole from face units to metres.
    builder.within({{}, euler(0, 0, 90)}, whole, Vec3(ReelRadius));
    return builder.finish();
}

Bitmap paintReelIcon(const ReelFace& face) {
    const Color edge = rgb(0x3C3C3C);
    // The picture spans 1.2 to each side of the centre, which leaves room for teeth that reach
    // 1.13.
    Painter painter(IVec2(160), Vec2(2.4f));
    painter.translate(Vec2(1.2f));
    painter.circle({}, 0.68f).fill(rgb(0x585858));
    for (const float radius : {0.44f, 0.53f, 0.62f}) painter.circle({}, radius).stroke(rgb(0x787878), 0.03f);
    // Painted over the thread and before the rim and hub, which then cover the ends of the spokes.
    forEachPiece(face, [&](const std::array<Vec2, 4>& corners) {
        painter.polygon(corners).fillOutlined(rgb(0xE4E4E4), edge, 0.025f);
    });
    // This stroke is 0.06 wider than the white one laid on it, which leaves a dark border of 0.03
    // on either side of the rim.
    painter.circle({}, (1 + face.rim) / 2).stroke(edge, 1.06f - face.rim);
    painter.circle({}, (1 + face.rim) / 2).stroke(color::White, 1 - face.rim);
    painter.circle({}, face.hub).fillOutlined(color::White, edge, 0.03f);
    painter.circle({}, 0.11f).fill(edge);
    return painter.finish();
}

/// A spool of line. The dearer the line, the fuller the spool.
Bitmap paintLineIcon(int look) {
    const Color thread = LineColors.at(look);
    // Grows from 0.36 at look 0 to 0.552 at look 12, still inside the end plates, whose half width
    // is 0.62.
    const float half = 0.36f + 0.016f * float(look);
    Painter painter(IVec2(160), Vec2(2));
    painter.translate(Vec2(1));
    painter.rotate(14);
    // The loose end starts 0.05 inside the spool and is painted first, so the spool covers where
    // it begins.
    painter.moveTo({half - 0.05f, 0.2f})
        .curveTo({1.1f, 0.1f}, {0.5f, -0.3f}, {0.8f, -0.6f})
        .stroke(thread, 0.05f);
    painter.rect({-half, -0.6f}, {2 * half, 1.2f}, 0.1f);
    painter.fillLinear(
        {-half, 0}, {half, 0},
        {{0, shade(thread, 0.8f)}, {0.3f, glm::mix(thread, color::White, 0.25f)}, {1, shade(thread, 0.65f)}});
    for (int turn = -4; turn <= 4; ++turn) {
        const float y = 0.115f * float(turn);
        painter.line({-half, y + 0.04f}, {half, y - 0.04f}).stroke(withAlpha(color::Black, 0.2f), 0.02f);
    }
    // Painted last, each plate overlaps the thread by 0.04 and hides its rounded corners.
    for (const float y : {-0.76f, 0.56f})
        painter.rect({-0.62f, y}, {1.24f, 0.2f}, 0.09f).fillOutlined(rgb(0xEBC48E), rgb(0x7A4E25), 0.025f);
    return painter.finish();
}

Bitmap paintThread() {
    Painter painter({4, 4});
    painter.wash(color::White);
    painter.rect({0, 3}, {4, 1}).fill(rgb(0x1C2C50));
    return painter.finish();
}

Bitmap paintRibbon() {
    constexpr int Strips = 6;
    Painter painter({256, 128}, {2, 1});
    // Runs past both sides of the picture, so the ends of the stroke do not show where it repeats.
    painter.line({-1, 0.5f}, {3, 0.5f}).stroke(rgb(0xC8C8C8), 0.06f);
    // One more than fit, so that the strip which hangs over the end comes in again at the start.
    for (int strip = -1; strip < Strips; ++strip) {
        const Vec2 knot(2 * float(strip) / Strips, 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            // Strips fold alternately up and down. In C++ -1 % 2 is -1, not 0, so strip -1 folds
            // as strip 5 does, exactly one picture width away. This needs an even number of
            // Strips, or the seam would not match.
            const bool folded = (strip % 2 == 0) == (side > 0);
            const Vec2 tip = knot + (folded ? Vec2(0.36f, 0.38f * side) : Vec2(0.2f, 0.5f * side));
            painter.moveTo(knot).curveTo(knot + Vec2(0, 0.2f * side), tip - Vec2(0.1f, 0.1f * side), tip);
            painter.lineTo(tip + Vec2(0.2f, -0.1f * side)).lineTo(knot + Vec2(0.08f, 0));
            painter.fill(folded ? rgb(0xD2D2D2) : color::White);
        }
    }
    return painter.finish();
}

Bitmap paintTail() {
    constexpr int Bows = 18;
    const auto along = [](float bow) { return Vec2(bow, 2.25f + 0.9f * std::sin(bow * 0.6f)); };
    // One unit is a bow's length, and 512 / 18 equals 128 / 4.5, so the bows are not stretched.
    Painter painter({512, 128}, {Bows, 4.5f});
    for (int step = 0; step <= 4 * Bows; ++step) painter.lineTo(along(float(step) / 4));
    painter.stroke(color::White, 0.1f);
    for (int bow = 0; bow < Bows; ++bow) {
        // With the offset of 0.3 the last bow ends at 17.3 + 0.65 = 17.95, just inside the
        // picture.
        const Vec2 knot = along(float(bow) + 0.3f);
        for (const float side : {-1.0f, 1.0f})
            painter.polygon({knot, knot + Vec2(0.1f, side), knot + Vec2(0.65f, 0.9f * side)})
                .fill(color::White);
    }
    return painter.finish();
}

} // namespace

Tackle::Tackle(Library& library)
    : ribbon(library.texture("Fita", paintRibbon, Wrap::Repeat)), thread(library.texture("Fio", paintThread)),
      tailPicture(library.texture("Rabiola", paintTail)) {
    for (int look = 0; look < TackleLooks; ++look) {
        const ReelFace& face = ReelFaces.at(look);
        // Capturing by value gives each function its own look, and the one below its own copy of
        // the face, so they do not depend on this loop still running.
        lineIcons[look] =
            library.streamed(fmt::format("Lin{:02}", look), [=] { return paintLineIcon(look); });
        reelIcons[look] =
            library.streamed(fmt::format("Carr{:02}", look), [=] { return paintReelIcon(face); });
        reels[look] = modelReel(face);
    }
}

MaterialRef makeRibbon(Library& library, Color color) {
    // The picture holds six strips and is repeated six times, which makes 36 along the ribbon.
    return makeMaterial({.color = color,
                         .texture = library.kit<Tackle>().ribbon,
                         .tiling = {6, 1},
                         .shading = Shading::Unlit,
                         .blend = Blend::Alpha,
                         .twoSided = true,
                         .fogged = false});
}

Reel addReel(Object& parent, Library& library, int model, Color paint) {
    constexpr float SeenWithin = 35;
    Object& root = parent.child("Reel");
    Object& drum = root.child("Drum");
    auto& renderer = drum.add<MeshRenderer>(library.kit<Tackle>().reels.at(model),
                                            makeMaterial({.gloss = 0.4f, .twoSided = true}));
    // The order follows Tint: a tint of 1 or more picks the entry one below it, so Paint is entry
    // 0 and Thread entry 1. The axle is Untinted and keeps the colour of its vertices.
    renderer.palette = {makeMaterial({.color = paint}), makeMaterial({.color = LineColors[0]})};
    renderer.castsShadow = false;
    renderer.viewDistance = SeenWithin;
    return {root, drum, renderer, renderer.palette[Paint - 1], renderer.palette[Thread - 1]};
}

} // namespace art
