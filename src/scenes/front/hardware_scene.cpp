/*
 * Lays out a screen of two pages in one place, an analysis of the device and a page of tips, and
 * hands both to game::Hard with the parts it works on. The helpers add rows and cards;
 * buildHardwareScene calls them, makes the shared controls and collects the references in
 * Hard::Links. Hard needs those parts when it is created, while the taps need Hard, so the buttons
 * are bound last.
 */
#include "scenes/front/hardware_scene.h"

#include "art/sound/sounds.h"
#include "art/ui/grades.h"
#include "art/ui/logo.h"
#include "art/ui/poster.h"
#include "engine/ui/canvas.h"
#include "game/flow/hard.h"
#include "scenes/common/button_sounds.h"
#include "scenes/common/language_bar.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::Phrase;
namespace theme = art::theme;

constexpr ui::Layout PagePlace = at({0, 10}, {860, 440});
// Shared by the notes of both pages. On a page 440 high it spans 18 to 78 from the bottom, and
// rows or cards have to end above that.
constexpr ui::Layout NotePlace = at(Bottom, {0, 48}, {780, 60});

constexpr Phrase GradesNote{"Poucas estrelas? Reduza os gráficos nas opções para voar mais liso.",
                            "Few stars? Turn the graphics down in the options for a smoother flight.",
                            "¿Pocas estrellas? Baja los gráficos en las opciones para volar más fluido."};
constexpr Phrase TipsHeading{"Como dominar o céu", "How to rule the sky", "Cómo dominar el cielo"};
constexpr Phrase TipsNote{"Empine longe dos fios e nunca use linha cortante de verdade.",
                          "Fly far from power lines, and never use real cutting line.",
                          "Vuela lejos de los cables y nunca uses hilo cortante de verdad."};

struct Tip {
    Icon icon;
    Color color;
    Phrase text;
};
constexpr Tip Tips[]{
    {Icon::Kite,
     theme::Accent,
     {"Dê linha e suba sua pipa", "Give line and send your kite up", "Da hilo y eleva tu cometa"}},
    {Icon::Scissors,
     theme::Bad,
     {"Cruze as linhas: a mais forte corta", "Cross lines: the stronger one cuts",
      "Cruza los hilos: el más fuerte corta"}},
    {Icon::Run,
     theme::Good,
     {"Corra atrás das pipas que caem", "Chase the kites that fall", "Corre tras las cometas que caen"}}};

game::Hard::Reading addReading(const art::Widgets& widgets, ui::Element& page, int line, Icon icon,
                               std::string_view unit) {
    ui::Element& row = widgets.patch(page, at(Top, {0, -108 - 94 * line}, {790, 84})).element();
    widgets.icon(row, at(Left, {48, 0}, Vec2(56)), icon, theme::Soft);
    widgets.label(row, at(Right, {-212, -3}, {56, 40}), unit, theme::left(theme::Note));
    // These three start empty and are returned as the Reading to be filled; the icon and the unit
    // stay as set here.
    return {.txt = widgets.label(row, at(Left, {256, 0}, {330, 70}), {}, theme::left(theme::Body)),
            .valor = widgets.label(row, at(Right, {-308, 0}, {120, 60}), {},
                                   theme::right(theme::sized(theme::Label, 36))),
            .nota = widgets.picture(row, at(Right, {-96, 0}, art::Grades::Size), {})};
}

ui::Element& addTipsPage(const Workshop& workshop, ui::Element& screen) {
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& page = widgets.panel(screen, PagePlace);
    say(workshop, widgets.ribbon(page, 660), TipsHeading);
    // Cards are 254 wide and 268 apart, so three stand at -268, 0 and 268 with gaps of 14. The
    // outer edges reach 395 of the panel's half width of 430, so a fourth tip would not fit at
    // this pitch.
    float x = -268;
    for (const Tip& tip : Tips) {
        ui::Element& card = widgets.patch(page, at({x, 18}, {254, 272})).element();
        ui::Element& badge =
            widgets.picture(card, at({0, 50}, Vec2(128)), widgets.sprites.roundKey, tip.color).element();
        widgets.icon(badge, at({0, 3}, Vec2(84)), tip.icon);
        say(workshop, widgets.label(card, at({0, -72}, {226, 96}), {}, theme::sized(theme::Body, 26)),
            tip.text);
        x += 268;
    }
    // Both pages lie in PagePlace, so this one starts hidden and the analysis is seen first.
    page.hide();
    return page;
}

} // namespace

void buildHardwareScene(const Workshop& workshop) {
    const auto& widgets = workshop.kit<art::Widgets>();
    const auto& grades = workshop.kit<art::Grades>();
    ui::Element& screen = workshop.kit<art::Poster>().add(workshop.scene.system<ui::Canvas>().root());
    ui::Element& analysis = widgets.panel(screen, PagePlace);
    ui::Element& tips = addTipsPage(workshop, screen);

    // A sibling of both pages, so the skip button and the flags do not vanish when a page is
    // hidden.
    ui::Element& controls = screen.child("Controls");
    widgets.picture(controls, at(TopLeft, {140, -58}, art::Logo::Size / 3.0f),
                    workshop.kit<art::Logo>().picture);
    const LanguageBar languages = buildLanguageBar(workshop, controls, TopRight, {-154, -56});
    const art::ProgressBar progress = widgets.progressBar(controls, at({-62, -274}, {736, 32}));
    const art::IconButton skip =
        widgets.roundButton(controls, at({378, -274}, Vec2(104)), Icon::Skip, theme::Accent);

    Object& object = workshop.scene.create("Hard");
    // The links are evaluated before Hard is constructed, so its AudioSource and labels already
    // exist then. The two entries of packLing follow the order of the pages: the first note is on
    // the analysis, the second on the tips.
    auto& hard = object.add<game::Hard>(
        workshop.game, game::Hard::Links{.loadBar = progress.bar,
                                         .firstPage = analysis.object(),
                                         .secondPage = tips.object(),
                                         .controls = controls.object(),
                                         .heading = widgets.ribbon(analysis, 660),
                                         .cores = addReading(widgets, analysis, 0, Icon::Memory, ""),
                                         .clock = addReading(widgets, analysis, 1, Icon::Gauge, "MHz"),
                                         .memory = addReading(widgets, analysis, 2, Icon::Chip, "MB"),
                                         .spt = {{grades.low, grades.middle, grades.high}},
                                         .packLing = {translations(workshop, analysis, NotePlace, GradesNote,
                                                                   theme::sized(theme::Note, 23)),
                                                      translations(workshop, tips, NotePlace, TipsNote,
                                                                   theme::sized(theme::Note, 23))},
                                         .set = languages.view,
                                         .aud = object.add<AudioSource>(),
                                         .som = workshop.kit<art::Sounds>().buttons[bip::Tap]});
    // The operations hold a reference to hard, so they can be made only now.
    skip.button.onTap(OP(hard, Pula));
    languages.bind(hard);
    soundButtons(controls, OP(hard, Bip00));
}

} // namespace scenes
