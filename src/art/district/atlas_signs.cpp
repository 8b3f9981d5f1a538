/*
 * Paints the lettered boards and the four murals into cells of the caller's sheet, and defines
 * paintKite, which other painters can call too. paintSignsAndMurals first takes the boards in
 * table order and then the murals, numbering the cells of each from zero. The murals share one
 * Random, so a change in how many numbers one draws alters those after it. Within a picture, later
 * shapes cover earlier ones.
 */
#include "art/district/atlas.h"
#include "engine/math/random.h"

namespace art {
namespace {

constexpr Color Cream = rgb(0xFFF6DC);
constexpr Color Ink = rgb(0x232046);
// The murals below write out their numbers for a size of 512 by 256.
constexpr Vec2 MuralSize = cell::Mural.size * Cell::Unit;

struct Board {
    const char* words;
    Color ground;
    Color letters;
};

/// In the order of `cell::Sign`.
constexpr Board Boards[]{
    {"PIPAS VENTO BOM", rgb(0x1668C8), rgb(0xFFD83A)},
    {"PIPAS & LINHAS", rgb(0xE23D33), Cream},
    {"FEIRA DO TARVOLO", rgb(0x1F7A52), Cream},
    {"UNIDOS DA RABIOLA F.C.", rgb(0xFFCB2E), rgb(0x14683F)},
    {"PARQUE DAS GARÇAS", rgb(0x6B4226), Cream},
    {"BRECHÓ DA CIDA", rgb(0xE9559B), Cream},
    {"EM OBRAS", rgb(0xFF8A1E), Ink},
    {"PADARIA PÃO DE NUVEM", Cream, rgb(0xB5451F)},
    {"BAR DO TICO-TICO", rgb(0xFFC629), rgb(0xC42A22)},
    {"AÇAÍ DA LADEIRA", rgb(0x6A2C91), rgb(0xC9F26A)},
    {"MERCADINHO DONA ZUZU", rgb(0xD7372E), Cream},
    {"BARBEARIA CORTE & APARO", Ink, Cream},
    {"OFICINA DO BIGODE", rgb(0x2C7FD0), Cream},
    {"PASTEL DE VENTO", rgb(0xFF9A2A), rgb(0x5A1E12)},
    {"SORVETES GELADÃO", rgb(0x8FE0DE), rgb(0xD8347C)},
    {"QUITANDA CAJU DOCE", rgb(0x2FA45C), rgb(0xFFF0A0)},
};

void board(Painter& p, const Board& board) {
    p.wash(board.ground);
    p.rect({7, 7}, {498, 50}, 6).stroke(board.letters, 2);
    p.text(board.words, {256, 32}, 40, ui::Font::Display, 420).fill(board.letters);
    // The stars reach in to 40 and 472, which leaves 432 between them for the words.
    p.star({27, 32}, 4, 13, 6).star({485, 32}, 4, 13, 6).fill(board.letters);
}

void rays(Painter& p, Vec2 centre, Color colour) {
    // Twelve wedges of 15 degrees, one every 30, make rays and gaps equally wide. The radius of
    // 600 carries them past the farthest corner, which is about 407 away from the sun in seaside.
    for (int ray = 0; ray < 12; ++ray)
        p.moveTo(centre).arc(centre, 600, float(ray) * 30, float(ray) * 30 + 15).close();
    p.fill(colour);
}

void scallops(Painter& p, float y, float radius, Color colour) {
    // Centres 1.7 radii apart make the circles overlap into an unbroken crest. Twelve of them span
    // the mural at a radius of 28, the last centre being at 523.6, but a radius of 25 would stop
    // short at 492.5.
    for (int i = 0; i < 12; ++i) p.circle({float(i) * radius * 1.7f, y}, radius);
    p.rect({0, y}, MuralSize).fillOutlined(colour, Cream, 3);
}

void kitesOverTheHill(Painter& p, Random& random) {
    p.wash(rgb(0xFFB62E));
    rays(p, {256, 190}, rgb(0xFF8F2A));
    p.circle({256, 190}, 70).fill(Cream);
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{60 + float(i) * 98, 56 + float(i % 2) * 34};
        // The string starts at the kite's centre and is drawn first, so the kite hides its upper
        // end.
        p.moveTo(at).curveTo(at + Vec2(-30, 70), at + Vec2(30, 70), at + Vec2(-16, 130)).stroke(Ink, 2.5f);
        paintKite(p, at, 84, FestiveColours[(i * 2 + 3) % 7], Cream);
    }
    // Thirteen houses of 40 cover 520, a little more than the width. The lowest top is 220, so a
    // height of 80 still takes each house below the foot at 256.
    for (int i = 0; i < 13; ++i) {
        const Vec2 at{float(i) * 40, random.real(186, 220)};
        p.rect(at, {40, 80}).fillOutlined(random.pick(FestiveColours), Ink, 2);
        p.rect(at + 9.0f, {9, 12}).rect(at + Vec2(24, 9), {9, 12}).fill(Cream);
    }
}

void toucan(Painter& p, Random& random) {
    p.wash(rgb(0x14A89A));
    for (int i = 0; i < 46; ++i) {
        p.save();
        p.translate({random.real(0, 512), random.real(0, 256)});
        p.rotate(random.real(0, 180));
        p.ellipse({}, {52, 15}).fill(shade(rgb(0x3CC060), random.real(0.55f, 1.15f)));
        p.line({-48, 0}, {48, 0}).stroke(rgb(0x0C5A40), 2);
        p.restore();
    }
    p.circle({250, 128}, 112).fill(rgb(0xFF7FA8));
    // Body and head are filled as one path, so no seam shows. Bib, beak and eye follow in that
    // order, each over the last.
    p.ellipse({200, 180}, {58, 92}).circle({214, 92}, 48).fill(Ink);
    p.ellipse({228, 120}, {31, 56}).fill(Cream);
    p.moveTo({250, 58})
        .curveTo({320, 40}, {400, 70}, {410, 130})
        .curveTo({360, 108}, {300, 114}, {252, 112})
        .close();
    p.fillOutlined(rgb(0xFFA51F), Ink, 4);
    p.circle({226, 84}, 7).fillOutlined(Ink, rgb(0x35B5F0), 6);
}

void slogan(Painter& p, Random& random) {
    p.wash(rgb(0x5A3CB0));
    for (int i = 0; i < 30; ++i)
        p.circle({random.real(0, 512), random.real(0, 256)}, random.real(10, 52))
            .fill(withAlpha(random.pick(FestiveColours), 0.75f));
    // The turn applies to both lines of lettering but not to the circles already painted. Nothing
    // here turns the painter back, so the next picture counts on inCell for that.
    p.rotate(-4);
    p.text("O CÉU É", {240, 96}, 84, ui::Font::Display).fillOutlined(Cream, Ink, 9);
    p.text("NOSSO", {250, 186}, 116, ui::Font::Display).fillOutlined(rgb(0xFFD83A), Ink, 10);
}

void seaside(Painter& p, Random& /*random*/) {
    p.wash(rgb(0xFF8F7A));
    rays(p, {380, 110}, rgb(0xFFB08A));
    p.circle({380, 110}, 58).fillOutlined(rgb(0xFFD83A), Cream, 5);
    p.ellipse({130, 180}, {62, 135}).ellipse({226, 190}, {66, 84}).fillOutlined(rgb(0x238A64), Cream, 3);
    // The bands of sea run from far to near, each covering the foot of the one before. The last
    // starts at 264, below the mural, so only its crests show, up to 234.
    scallops(p, 190, 28, rgb(0x35B5F0));
    scallops(p, 226, 34, rgb(0x1F78D0));
    scallops(p, 264, 30, rgb(0x1A4A9A));
}

} // namespace

void paintKite(Painter& p, Vec2 centre, float size, Color first, Color second) {
    // Turns fractions of the size into positions round the centre. A kite of size 110 at 64
    // reaches from 9 to 119 in height and is 0.76 times as wide.
    const auto at = [&](float x, float y) { return centre + Vec2(x, y) * size; };
    p.polygon({at(0, -0.5f), at(0.38f, -0.14f), at(0, 0.5f), at(-0.38f, -0.14f)})
        .fillOutlined(first, Ink, size / 60);
    // The corners are out of order on purpose: the outline crosses itself where the spars meet, so
    // the second colour fills just the upper right and lower left quarters.
    p.polygon({at(0, -0.5f), at(0.38f, -0.14f), at(-0.38f, -0.14f), at(0, 0.5f)}).fill(second);
}

void paintSignsAndMurals(Painter& p) {
    Random random(5);
    int index = 0;
    for (const Board& each : Boards) inCell(p, cell::sign({}, index++), [&] { board(p, each); });
    index = 0;
    // The list gives the loop variable a single function pointer type, so the murals need the same
    // parameters, even one that makes no use of Random.
    for (const auto mural : {kitesOverTheHill, toucan, slogan, seaside})
        inCell(p, cell::Mural.next(index++), [&] { mural(p, random); });
}

} // namespace art
