/*
 * Turns short recipes into the textures of the kite papers. A recipe names a ground, a count, a
 * set of papers and perhaps an emblem; the kites' recipes are written out in tables, while those
 * of the editor's patterns are computed from their index. The constructor registers a painting
 * function per name, and when one runs it washes the sheet, paints ground and emblem, adds the
 * sticks and last cuts the sheet to the kite's outline. The cut must come last, because it
 * overwrites the opacity of the whole picture.
 */
#include "art/kites/designs.h"

#include "art/kites/motifs.h"
#include "art/kites/outline.h"

#include <fmt/format.h>

namespace art {
namespace {

using namespace motif;

constexpr Color Snow = rgb(0xFFFDF4), Coal = rgb(0x1D1A26), Red = rgb(0xEE2B2B), Orange = rgb(0xFF8214),
                Yellow = rgb(0xFFD91F), Lime = rgb(0x9BE22A), Green = rgb(0x0FA84E), Teal = rgb(0x10CDB8),
                Sky = rgb(0x4CC3FF), Blue = rgb(0x1749D6), Navy = rgb(0x151F6B), Violet = rgb(0x7A2BD6),
                Magenta = rgb(0xF0209A), Pink = rgb(0xFF9CCB), Wine = rgb(0x8E1038);
constexpr Color Cane = rgb(0xA8713A);

constexpr Papers Brasil{Green, Yellow, Snow, Blue}, Fire{Coal, Red, Orange, Yellow},
    Derby{Red, Coal, Red, Snow}, Sunset{Yellow, Orange, Magenta, Navy}, Ocean{Blue, Snow, Teal, Yellow},
    Candy{Magenta, Pink, Snow, Violet}, Wasp{Yellow, Coal, Yellow, Red}, Melon{Red, Lime, Green, Snow},
    Grape{Violet, Orange, Magenta, Yellow}, Sailor{Snow, Red, Blue, Navy}, Venom{Coal, Lime, Violet, Snow},
    Mango{Orange, Yellow, Green, Wine}, Midnight{Navy, Sky, Magenta, Yellow}, Parrot{Red, Yellow, Blue, Snow},
    Mint{Teal, Snow, Pink, Wine}, Domino{Snow, Coal, Snow, Red}, Neon{Magenta, Coal, Teal, Yellow},
    Citrus{Lime, Yellow, Orange, Navy}, Royal{Wine, Yellow, Red, Snow}, Lagoon{Orange, Teal, Navy, Snow},
    Cherry{Snow, Red, Pink, Coal}, Reggae{Yellow, Green, Red, Coal}, Orchid{Pink, Violet, Yellow, Navy};

struct Design {
    Ground* ground;
    // How fine or numerous the ground's shapes are; its exact effect depends on the ground. The
    // recipes here use 2 to 5. Zero would break some grounds, such as feathers, which divides by
    // it.
    int count;
    Papers papers;
    /// None if null.
    Emblem* emblem = nullptr;
};

// The position fixes the texture's name: the first row is "Pip01". Inserting a row in the middle
// would therefore rename the kites after it. A missing row would still compile but leave a null
// ground, which fails once that kite is painted.
constexpr std::array<Design, 36> Pipas{{
    {lozenges, 2, {Yellow, Yellow, Green, Blue}, target},
    {rays, 4, Cherry},
    {chevrons, 3, Parrot},
    {flames, 3, Fire},
    {quarters, 2, Wasp},
    {waves, 3, Ocean, fish},
    {petals, 4, {Violet, Pink, Yellow, Snow}},
    {bands, 3, Derby, star},
    {sunrise, 3, Sunset},
    {harlequin, 2, Grape},
    {cross, 2, Sailor},
    {peaks, 2, Venom, skull},
    {bunting, 3, {Snow, Red, Green, Blue}},
    {pinwheel, 3, {Coal, Lime, Magenta, Snow}},
    {checks, 3, Domino},
    {stripes, 2, Reggae},
    {feathers, 3, Lagoon},
    {rings, 3, Orchid, heart},
    {zigzag, 3, Neon},
    {saltire, 3, Royal, crown},
    {scales, 3, Mint},
    {arches, 3, Mango, bird},
    {night, 4, Midnight, moon},
    {teeth, 2, Melon},
    {web, 3, Fire, eyes},
    {dots, 4, {Red, Coal, Coal, Snow}},
    {plaid, 3, {Yellow, Red, Navy, Snow}},
    {quarters, 5, Parrot},
    {rays, 3, Grape, bolt},
    {stripes, 4, Brasil, ball},
    {chevrons, 5, Wasp, cat},
    {petals, 3, Citrus, butterfly},
    {bands, 2, Mint, anchor},
    {web, 2, Sunset, sun},
    {pinwheel, 4, Sailor},
    {lozenges, 4, Neon, gem},
}};

constexpr std::array<Design, 12> Raias{{
    {quarters, 2, Parrot},
    {feathers, 4, Fire, eyes},
    {lozenges, 3, Citrus},
    {rays, 5, Ocean, sun},
    {peaks, 3, Candy},
    {checks, 2, Wasp, spade},
    {rings, 2, Sailor, star},
    {flames, 4, Venom},
    {harlequin, 3, Reggae},
    {arches, 4, Grape, flower},
    {saltire, 2, Brasil},
    {scales, 2, Lagoon, bird},
}};

/// A pack of the editor's patterns: each of its grounds in four ways, with one of its emblems or none.
struct Pack {
    std::array<Ground*, 3> grounds;
    // Two for each ground, in the order of the grounds. patternDesign uses each place once.
    std::array<Emblem*, 6> emblems;
};

constexpr std::array<Pack, 9> Packs{{
    {{bands, stripes, quarters}, {star, ball, crown, bolt, ball, target}},
    {{chevrons, peaks, zigzag}, {bird, eyes, bolt, cat, gem, skull}},
    {{rays, sunrise, pinwheel}, {sun, heart, bird, eyes, star, target}},
    {{rings, lozenges, web}, {eyes, flower, gem, spade, skull, moon}},
    {{checks, harlequin, plaid}, {crown, spade, heart, gem, cat, flower}},
    {{waves, scales, arches}, {fish, anchor, eyes, fish, sun, butterfly}},
    {{cross, saltire, teeth}, {heart, crown, skull, anchor, eyes, sun}},
    {{flames, feathers, petals}, {skull, bolt, gem, heart, butterfly, target}},
    {{bunting, dots, night}, {flower, star, butterfly, cat, moon, bird}},
}};

// There are 23 sets, a number that shares no factor with the 12 patterns of a pack, so the same
// place in successive packs gets different papers.
constexpr std::array PatternPapers{Sailor, Parrot, Venom,    Sunset, Ocean,  Derby, Brasil, Candy,
                                   Fire,   Citrus, Midnight, Cherry, Lagoon, Wasp,  Grape,  Mint,
                                   Reggae, Neon,   Domino,   Mango,  Orchid, Royal, Melon};

// Takes 0 to 107. For example, 17 falls in pack 1 with ground 2 and way 1: zigzag with a count of
// 3 in Neon papers. As 1 + 2 is odd it has an emblem, number 2 * 2 + 1 / 2 = 4, the gem.
Design patternDesign(int index) {
    const Pack& pack = Packs.at(index / 12);
    const int ground = index % 3, way = index % 12 / 3;
    // Like the black squares of a chessboard, so that neighbours in the editor's grid differ.
    const bool withEmblem = (way + ground) % 2 == 1;
    return {pack.grounds.at(ground), 2 + way, PatternPapers[index % PatternPapers.size()],
            withEmblem ? pack.emblems.at(2 * ground + way / 2) : nullptr};
}

/// A painter whose units are the sheet's.
struct Sheet : Painter {
    // The sheet is 2 units across and its origin is moved to the middle, so both axes run from -1
    // to 1 with y pointing down.
    explicit Sheet(int pixels) : Painter(IVec2(pixels), Vec2(2)) { translate(Vec2(1)); }

    Painter& outline(const Outline& cut) {
        for (const Vec2 point : cut.edge()) lineTo(onSheet(point));
        return close();
    }
};

void pasteUp(Sheet& sheet, const Design& design) {
    constexpr float EmblemSize = 0.4f;
    const Color ink = design.papers.ink;
    sheet.wash(design.papers.base);
    // Grounds may turn, shift or flip the painter and leave it so. Without this pair of calls the
    // emblem and the sticks would be moved along with them.
    sheet.save();
    design.ground(sheet, design.papers, design.count);
    sheet.restore();
    if (!design.emblem) return;
    sheet.save();
    sheet.translate({0, -0.03f});
    sheet.scale(Vec2(EmblemSize));
    // The trim has to stand out from the ink, and green serves as a cheap measure of brightness:
    // yellow ink gets Coal, red or blue ink gets Snow.
    design.emblem(sheet, ink, ink.g > 0.5f ? Coal : Snow);
    sheet.restore();
}

void paintSpine(Sheet& sheet) {
    sheet.line({0, -1}, {0, 1}).stroke(Cane, 0.022f);
}

/// The cross spars, and the hem where the paper is folded over its string.
void paintFrame(Sheet& sheet, const Outline& cut) {
    // The stroke is centred on the cut, so cutOut later removes its outer half and 0.025 remains
    // as the hem.
    sheet.outline(cut).stroke(withAlpha(Coal, 0.4f), 0.05f);
    for (const Rib& rib : cut.ribs) {
        if (!rib.hasSpar) continue;
        for (int step = -8; step <= 8; ++step) sheet.lineTo(onSheet(rib.at(float(step) / 8)));
        sheet.stroke(Cane, 0.018f);
    }
    paintSpine(sheet);
}

/// Only the opacity is cut, so that a sail of another shape still finds its colours outside.
Bitmap cutOut(const Sheet& sheet, const Outline& cut) {
    Bitmap bitmap = sheet.finish();
    // The same size as the picture, so that the two pixel arrays match one to one.
    Sheet stencil(bitmap.size.x);
    stencil.wash(color::Black);
    stencil.outline(cut).fill(color::White);
    const Bitmap mask = stencil.finish();
    // White inside and black outside makes red the coverage, with soft values along the edge.
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i].a = mask.pixels[i].r;
    return bitmap;
}

Bitmap paintDesign(const Design& design, const Outline& cut) {
    Sheet sheet(256);
    pasteUp(sheet, design);
    paintFrame(sheet, cut);
    return cutOut(sheet, cut);
}

/// Without cross spars, which the editor moves about.
Bitmap paintPattern(const Design& design) {
    Sheet sheet(224);
    pasteUp(sheet, design);
    paintSpine(sheet);
    return cutOut(sheet, PipaOutline);
}

Bitmap paintNone() {
    const Color ghost = withAlpha(color::White, 0.35f);
    Sheet sheet(128);
    sheet.scale(Vec2(0.9f));
    sheet.outline(PipaOutline).stroke(ghost, 0.06f);
    // Both lines go into one stroke, so the translucent colour does not double where they cross.
    // This picture skips cutOut, which would make the ghostly lines opaque.
    sheet.line(Vec2(-0.2f), Vec2(0.2f)).line({-0.2f, 0.2f}, {0.2f, -0.2f}).stroke(ghost, 0.12f);
    return sheet.finish();
}

/// Streamed, since most are never seen in one game.
template <std::size_t N, class Paint>
std::array<TextureRef, N> numbered(Library& library, std::string_view prefix, Paint paint) {
    std::array<TextureRef, N> textures;
    // Names count from 1 and are padded to two digits, so index 0 gives "Pip01" and index 99 gives
    // "Est100". The lambda copies `index` and `paint` because it may run long after this loop has
    // ended.
    for (int index = 0; index < int{N}; ++index)
        textures[index] =
            library.streamed(fmt::format("{}{:02}", prefix, index + 1), [=] { return paint(index); });
    return textures;
}

// Used both to name the textures and to recognise them in isRaiaDesign, so the two cannot drift
// apart.
constexpr std::string_view RaiaPrefix = "Rai";

} // namespace

KiteDesigns::KiteDesigns(Library& library)
    : none(library.texture("Xsimbol", paintNone)),
      pipas(numbered<Pipas.size()>(library, "Pip",
                                   [](int index) { return paintDesign(Pipas.at(index), PipaOutline); })),
      raias(numbered<Raias.size()>(library, RaiaPrefix,
                                   [](int index) { return paintDesign(Raias.at(index), RaiaOutline); })),
      patterns(numbered<12 * Packs.size()>(library, "Est",
                                           [](int index) { return paintPattern(patternDesign(index)); })) {}

// Goes by the name alone. The editor's patterns answer false, although they fit this model too.
bool isRaiaDesign(const Texture& design) {
    return design.name().starts_with(RaiaPrefix);
}

} // namespace art
