/*
 * Paints the button pictures, the layered eye and the mural as vector drawings, and builds the
 * curved wall and the round stage as meshes. The constructor ties this together: it hands the
 * library a name and a painting function for each texture. Later shapes cover earlier ones, so the
 * order of statements in a drawing decides what shows. The wall takes its proportions from the
 * mural's own size, which keeps the picture unstretched.
 */
#include "art/people/wardrobe_art.h"

#include "art/common/mesh_builder.h"
#include "art/common/painter.h"
#include "art/ui/theme.h"

namespace art {
namespace {

// Icons are drawn in a square of 100 units.

constexpr Color Tan = rgb(0xE8B48A);
constexpr Color Paper = color::White;

void solid(Painter& painter, Color color) {
    painter.fillOutlined(color, theme::Ink, 4);
}

// The ears go first, so that the head, which starts at x = 15, covers the inner part of an ear
// that spans 6 to 22.
void drawFace(Painter& p) {
    solid(p.circle({14, 54}, 8).circle({86, 54}, 8), Tan);
    solid(p.ellipse({50, 52}, {35, 40}), Tan);
    p.circle({37, 48}, 4.5f).circle({63, 48}, 4.5f).fill(theme::Ink);
    p.moveTo({36, 66}).curveTo({43, 77}, {57, 77}, {64, 66}).stroke(theme::Ink, 4);
}

void drawHair(Painter& p) {
    solid(p.ellipse({50, 60}, {29, 33}), Tan);
    solid(p.polygon({{19, 62},
                     {13, 36},
                     {24, 20},
                     {20, 11},
                     {40, 14},
                     {48, 5},
                     {58, 13},
                     {76, 8},
                     {76, 20},
                     {88, 36},
                     {81, 62},
                     {73, 42},
                     {56, 36},
                     {46, 45},
                     {42, 37},
                     {27, 44}}),
          rgb(0x96632F));
}

// Leaves the path unpainted for the caller. The control points at y = 14 pull the lid only up to
// (50 + 3 * 14 + 3 * 14 + 50) / 8 = 23, so the opening reaches 27 from the centre and has room for
// an iris of 22 or a hole of 23.
Painter& almond(Painter& p) {
    return p.moveTo({6, 50})
        .curveTo({28, 14}, {72, 14}, {94, 50})
        .curveTo({72, 86}, {28, 86}, {6, 50})
        .close();
}

void drawPupil(Painter& p) {
    p.circle({50, 50}, 9).fill(theme::Ink);
    p.circle({58, 41}, 5).fill(Paper);
}

void drawEye(Painter& p) {
    solid(almond(p), Paper);
    p.circle({50, 50}, 22).fill(rgb(0x3F9A45));
    drawPupil(p);
}

void drawEyeWithoutIris(Painter& p) {
    solid(almond(p), Paper);
    // The hole has to be cut before the pupil is drawn, or it would take the pupil with it. The
    // colour beneath shows in the ring between 9 and 23.
    p.circle({50, 50}, 23).erase();
    drawPupil(p);
}

void drawShirt(Painter& p) {
    solid(p.polygon({{36, 12},
                     {44, 21},
                     {56, 21},
                     {64, 12},
                     {94, 30},
                     {85, 48},
                     {73, 42},
                     {73, 90},
                     {27, 90},
                     {27, 42},
                     {15, 48},
                     {6, 30}}),
          rgb(0xFFCE26));
    p.polygon({{50, 38}, {61, 50}, {50, 68}, {39, 50}}).fill(rgb(0xE23B32));
}

void drawTrousers(Painter& p) {
    solid(p.polygon({{27, 8}, {73, 8}, {82, 92}, {58, 92}, {50, 42}, {42, 92}, {18, 92}}), rgb(0xA9CFF5));
    p.line({27, 20}, {73, 20}).line({50, 20}, {50, 32}).stroke(theme::Ink, 3);
}

void drawShoe(Painter& p) {
    // The outline is left open here and finished by the next statement, so no other shape may be
    // started in between.
    p.moveTo({9, 68}).lineTo({11, 28}).curveTo({22, 38}, {32, 36}, {39, 24}).lineTo({66, 48});
    solid(p.curveTo({84, 50}, {92, 56}, {92, 68}).close(), rgb(0x4CCB5F));
    solid(p.rect({7, 67}, {87, 11}, 5), Paper);
    p.line({45, 36}, {39, 44}).line({54, 44}, {48, 52}).stroke(Paper, 4);
}

void drawCap(Painter& p) {
    solid(p.moveTo({10, 66}).curveTo({6, 10}, {74, 10}, {72, 66}).close(), rgb(0xF2545B));
    solid(p.moveTo({38, 66})
              .curveTo({60, 52}, {88, 58}, {95, 76})
              .curveTo({74, 78}, {56, 72}, {38, 66})
              .close(),
          Paper);
}

void drawGlasses(Painter& p) {
    solid(p.rect({6, 33}, {39, 34}, 12).rect({55, 33}, {39, 34}, 12).rect({40, 38}, {20, 7}), Paper);
    p.rect({11, 38}, {29, 24}, 8).rect({60, 38}, {29, 24}, 8).fill(theme::Ink);
}

TextureRef icon(Library& library, const char* name, void (*draw)(Painter&)) {
    return library.texture(std::string("wardrobe ") + name, [draw] {
        Painter painter({96, 96}, {100, 100});
        draw(painter);
        return painter.finish();
    });
}

// The users wrap their index with % 6, so that number has to follow the count of colours.
constexpr Color Festive[] = {rgb(0xF2545B), rgb(0xFFCE26), rgb(0x4CCB5F),
                             rgb(0xFFFFFF), rgb(0x8A4BD6), rgb(0xF7851F)};

/// The mural's units are centimetres, with the floor 400 down.
constexpr Vec2 MuralSize{1000, 650};

void drawKite(Painter& p, Vec2 at, float size, int number) {
    p.save();
    p.translate(at);
    p.rotate(number % 2 ? 16 : -20);
    p.scale(Vec2(size));
    p.moveTo({0, 1.3f})
        .curveTo({-0.9f, 2}, {0.8f, 2.5f}, {-0.3f, 3.5f})
        .stroke(withAlpha(Paper, 0.8f), 0.06f);
    p.polygon({{0, -0.9f}, {0.85f, 0}, {0, 1.3f}, {-0.85f, 0}}).fill(Festive[number % 6]);
    // Listed in this order the corners cross over, which paints only the upper right and lower
    // left quarters, in the next colour along.
    p.polygon({{0, -0.9f}, {0.85f, 0}, {-0.85f, 0}, {0, 1.3f}}).fill(Festive[(number + 1) % 6]);
    p.restore();
}

Bitmap paintMural() {
    Painter p({1024, 666}, MuralSize);
    p.rect({}, MuralSize)
        .fillLinear({0, 100}, {0, 400}, {{0, rgb(0x3D9BE9)}, {0.65f, rgb(0x9EDCF2)}, {1, rgb(0xFFE9B8)}});
    for (int cloud = 0; cloud < 7; ++cloud) {
        const Vec2 at(70 + 143 * cloud, 235 + 37 * (cloud * 2 % 3));
        p.rect(at, {74, 16}, 8)
            .circle(at + Vec2(26, 2), 13)
            .circle(at + Vec2(46, -1), 16)
            .fill(withAlpha(Paper, 0.7f));
    }
    // The remainders scatter the kites without a random generator: kite * 3 % 5 gives 0, 3, 1, 4,
    // 2, and the sizes run from 9 to 15.
    for (int kite = 0; kite < 13; ++kite)
        drawKite(p, Vec2(30 + 78 * kite, 180 + 29 * (kite * 3 % 5)), float(9 + kite * 5 % 7), kite);
    for (int hill = 0; hill < 6; ++hill)
        p.ellipse(Vec2(40 + 190 * hill, 420), Vec2(150, 62 + 12 * (hill % 2))).fill(rgb(0x8FD08A));
    // The walls end between 407 and 428, and the ground, painted after them from 402 down, hides
    // their uneven feet.
    for (int house = 0; house < 34; ++house) {
        const Vec2 corner(30 * house, 378 - 7 * (house * 7 % 4));
        p.rect(corner, {27, 50}).fill(glm::mix(Festive[house * 5 % 6], Paper, 0.5f));
        p.rect(corner + Vec2(5, 6), {6, 7}).rect(corner + Vec2(16, 6), {6, 7}).fill(rgb(0x5C86B8));
        p.rect(corner - Vec2(1.5f, 3), {30, 4}).fill(rgb(0xD9825B));
    }
    p.rect({0, 402}, MuralSize).fillLinear({0, 402}, {0, 560}, {{0, rgb(0xF3D9A4)}, {1, rgb(0xDDAE72)}});
    return p.finish();
}

// Bends the 10 m by 6.5 m picture round a cylinder, through 10 / 4 = 2.5 radians. The top is at 4
// m, so the mural's floor line, 400 units down, comes out at y = 0; Height has to change with it.
MeshRef modelBackdrop() {
    constexpr float Radius = 4;
    constexpr float Height = 4;
    const Vec2 size = MuralSize / 100.0f;
    MeshBuilder builder;
    builder.surface({16, 1}, [&](float u, float v) {
        // More of it lies on the panel's side, where the camera aims.
        const float angle = (u - 0.62f) * size.x / Radius;
        return Vec3(-Radius * std::sin(angle), Height - size.y * v, 1.2f - Radius * std::cos(angle));
    });
    return builder.finish();
}

MeshRef modelStage() {
    constexpr int Wedges = 24;
    constexpr float Radius = 0.56f;
    MeshBuilder builder;
    const auto rim = [](int wedge) {
        return euler(0, 360.0f * float(wedge) / Wedges, 0) * axis::Forward * Radius;
    };
    for (int wedge = 0; wedge < Wedges; ++wedge) {
        // Stripes are two wedges wide, so Wedges has to be a multiple of 4 for the two colours to
        // alternate all the way round.
        builder.color = wedge / 2 % 2 ? rgb(0xDDD2BC) : rgb(0xC9B898);
        builder.triangle({}, rim(wedge), rim(wedge + 1));
    }
    builder.color = theme::Accent;
    builder.lathe({{Radius - 0.01f, 0.002f}, {Radius + 0.03f, 0}, {Radius + 0.045f, -0.03f}}, Wedges);
    builder.color = rgb(0x24549E);
    builder.lathe({{Radius + 0.035f, -0.03f}, {Radius + 0.06f, -0.16f}}, Wedges);
    return builder.finish();
}

} // namespace

// The icons are listed by position, so they have to stand in the order of Dye's values.
WardrobeArt::WardrobeArt(Library& library)
    : icons{{icon(library, "skin", drawFace), icon(library, "hair", drawHair), icon(library, "eyes", drawEye),
             icon(library, "shirt", drawShirt), icon(library, "trousers", drawTrousers),
             icon(library, "shoes", drawShoe), icon(library, "hat", drawCap),
             icon(library, "glasses", drawGlasses)}},
      eye(icon(library, "eye", drawEyeWithoutIris)), backdrop(modelBackdrop()), stage(modelStage()),
      mural(library.texture("wardrobe mural", paintMural)) {}

} // namespace art
