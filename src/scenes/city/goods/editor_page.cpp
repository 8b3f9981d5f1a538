/*
 * Builds the page on which the player shapes and paints a kite. One switch picks between the two
 * kinds of kite, another between the page of sliders and the page of patterns. Editpip receives
 * all widgets, kites and materials and decides what is shown; the code here creates them and
 * connects the taps. Sliders and pattern cells are numbered from 1, while the arrays behind them
 * start at 0.
 */
#include "scenes/city/goods/editor_page.h"

#include "game/goods/editpip.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::Editpip;
namespace theme = art::theme;

// The order is that of the slider numbers: slider 1 reads entry 0. The first Editpip::PipaSliders
// entries belong to the pipa and the rest to the raia, so an entry moved across that border would
// caption a slider of the other kite.
constexpr std::array<game::Phrase, Editpip::SliderCount> SliderNames{{
    {"Bico", "Nose", "Pico"},
    {"Altura de cima", "Top height", "Altura de arriba"},
    {"Largura de cima", "Top width", "Ancho de arriba"},
    {"Curva de cima", "Top bow", "Curva de arriba"},
    {"Altura de baixo", "Lower height", "Altura de abajo"},
    {"Curva de baixo", "Lower bow", "Curva de abajo"},
    {"Cintura", "Waist", "Cintura"},
    {"Altura das asas", "Wing height", "Altura de alas"},
    {"Largura", "Wingspan", "Envergadura"},
    {"Curva das asas", "Wing curve", "Curva de alas"},
    {"Ponta", "Tip", "Punta"},
    {"Machadinha", "Axe tail", "Cola de hacha"},
}};

/// One button with two halves, of which one is lit.
struct Switch {
    // The button covers the whole track, so a tap on either half does the same thing: it toggles.
    ui::Button& button;
    ui::Image& left;
    ui::Image& right;
};

// The halves sit at -49 and 49 and are 96 wide, leaving a gap of 2 in the middle. Both are created
// in the accent colour, and the caller passes them on to Editpip. The pictures are children of the
// halves, so they go along with whatever is done to a half as a whole.
Switch addSwitch(const art::Widgets& w, ui::Element& page, float x, TextureRef left, TextureRef right) {
    ui::Element& track = w.patch(page, at({x, 238}, {204, 76}), withAlpha(theme::Ink, 0.85f), 26).element();
    const auto half = [&](float side, TextureRef picture) -> ui::Image& {
        ui::Image& lit = w.patch(track, at({49 * side, 0}, {96, 66}), theme::Accent, 22);
        w.picture(lit.element(), at({}, Vec2(56)), std::move(picture));
        return lit;
    };
    return {track.add<ui::Button>(), half(-1, std::move(left)), half(1, std::move(right))};
}

// `slider` counts through both kites, but rows are counted within a group. The first raia slider,
// number PipaSliders + 1, therefore takes row 1 of its own group. Row height also depends on the
// kite, 66 for the pipa and 92 for the raia. The slider's name is built from keyOf and not from
// its caption, so the language does not affect it.
ui::Slider& addSlider(const Fitting& f, ui::Element& group, int slider) {
    const bool pipa = slider <= Editpip::PipaSliders;
    const Fitting::Grid rows{{0, -40},
                             {1, pipa ? Editpip::PipaSliders : Editpip::SliderCount - Editpip::PipaSliders},
                             {506, pipa ? 66 : 92}};
    ui::Element& row =
        f.w.patch(group, rows.place(pipa ? slider : slider - Editpip::PipaSliders), Fitting::CellColor)
            .element();
    f.caption(row, at({-146, 0}, {180, 56}), SliderNames.at(slider - 1),
              theme::left(theme::sized(theme::Body, 23)));
    return f.w.slider(row, {.position{94, 0}, .size{296, 0}, .stretch{0, 1}},
                      fmt::format("Editpip.{}", Editpip::keyOf(slider)), 0, 100);
}

} // namespace

void buildEditorPage(const Fitting& f, ui::Element& page, Object& camera) {
    // Four columns by three rows give 12 places, with rows at y 129, 2 and -125. A PackSize above
    // 12 would start a fourth row at -252, on top of the pager at -232.
    constexpr Fitting::Grid Cells{{0, 2}, {4, 3}, Vec2(127)};
    const auto& designs = f.city.kit<art::KiteDesigns>();
    const Switch models = addSwitch(f.w, page, -148, designs.pipas[1], designs.raias[0]);
    const Switch pages = addSwitch(f.w, page, 72, f.w.sprite(Icon::Tune), f.w.sprite(Icon::Palette));
    ui::Element& shapes = page.child("Shapes");
    ui::Element& pipaSliders = shapes.child("PipaSliders");
    ui::Element& raiaSliders = shapes.child("RaiaSliders");
    ui::Element& patterns = page.child("Patterns");
    const Pager packs(f.w, patterns, {0, -232});
    // The cells are made before the editor because they are used twice: their icons go into its
    // links, and their buttons are bound to it afterwards.
    std::vector<art::IconButton> cells;
    for (int cell = 1; cell <= Editpip::PackSize; ++cell)
        cells.push_back(f.cell(patterns, Cells.place(cell)));

    const art::ShapeableKites& kites = f.kite.shapeable;
    // The lambdas below return `auto&`, since a plain lambda would deduce a value and try to copy
    // the widget.
    auto& editor = f.kite.editor.add<Editpip>(
        f.city.game,
        Editpip::Links{
            .sli = Numbered<ui::Slider, Editpip::SliderCount>::from([&](int slider) -> auto& {
                // This test must match the one inside addSlider. If they differed, a slider would
                // be laid out for one group and placed in the other.
                return addSlider(f, slider <= Editpip::PipaSliders ? pipaSliders : raiaSliders, slider);
            }),
            .pipa{kites.pipa, pipaSliders.object(), models.left, kites.pipaSkin, kites.vPipaSkin,
                  f.kite.bridleSliders.pipa},
            .raia{kites.raia, raiaSliders.object(), models.right, kites.raiaSkin, kites.vRaiaSkin,
                  f.kite.bridleSliders.raia},
            .ePipaSkin = kites.ePipaSkin,
            .shapePage{shapes.object(), pages.left},
            .patternPage{patterns.object(), pages.right},
            .patterns{.slotRaw = Numbered<ui::Image, Editpip::PackSize>::from([&](int cell) -> auto& {
                          return cells[cell - 1].icon;
                      }),
                      .tex = designs.patterns,
                      .packLabel = packs.label,
                      .matPip = kites.matPip,
                      .matBic = kites.matBic},
            .camEdit = camera});

    // Taps can be bound only now that the editor exists. The two switches ask for the toggle
    // sound, the others take bind's default.
    f.bind(models.button, OP(editor, PipaRaia), Fitting::Toggle);
    f.bind(pages.button, OP(editor, TrocaEdit), Fitting::Toggle);
    f.bind(packs.previous, OP(editor, EstSobe));
    f.bind(packs.next, OP(editor, EstDesce));
    // Est receives the cell's place on the page, from 1 to PackSize, and not the number of a
    // pattern among all packs.
    for (int cell = 1; cell <= Editpip::PackSize; ++cell)
        f.bind(cells[cell - 1].button, OP_N(editor, Est, cell));
}

} // namespace scenes
