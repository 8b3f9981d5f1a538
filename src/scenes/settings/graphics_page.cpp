/*
 * Builds the graphics page: a scrolling list with a stepper row for each option, a last row for
 * the defaults, and two readouts below the panel. The widgets come first, because the settings
 * component takes their texts and objects in its links. Only then can the buttons be bound, as
 * their operations need the component. Row number, texts and pair of step operations are matched
 * by index alone.
 */
#include "scenes/settings/graphics_page.h"

#include "game/effects/fps.h"
#include "scenes/common/operations.h"
#include "scenes/settings/rows.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::Grafico;
namespace theme = art::theme;

constexpr int OptionCount = static_cast<int>(Grafico::Option::Count);
constexpr Vec2 ButtonSize{340, 84};

/// The last row of the list.
struct DefaultsRow {
    art::TextButton reset, apply, cancel;
    ui::Element& question;

    Grafico::Defaults links() const {
        return {reset.element.object(), question.object(), reset.text, apply.text, cancel.text};
    }
};

// The row takes the slot after the last option: with ten options its centre is at -1050, in a list
// 1100 high. The reset button spans -170 to 170, and the two answers start 10 either side of the
// centre, so they overlap it. Nothing here hides either; the component gets both objects in its
// links.
DefaultsRow addDefaultsRow(const art::Widgets& widgets, ui::Element& list) {
    ui::Element& place = list.child("Defaults", settings::row(OptionCount));
    ui::Element& question = place.child("Question");
    return {widgets.textButton(place, at({}, ButtonSize), Icon::Refresh),
            widgets.textButton(question, at({180, 0}, ButtonSize), Icon::Check, theme::Bad),
            widgets.textButton(question, at({-180, 0}, ButtonSize), Icon::Close), question};
}

/// A figure on a pill below the page, `x` from the screen's right edge.
ui::Text& addReadout(const art::Widgets& widgets, const MenuPage& page, float x, Icon icon) {
    // The two callers pass -136 and -380. These are 244 apart, which leaves 14 between pills 230
    // wide, so a wider pill needs new offsets.
    ui::Element& pill =
        widgets.patch(page.element, at(BottomRight, {x, 52}, {230, 60}), theme::Panel, 30).element();
    widgets.icon(pill, at(Left, {38, 0}, Vec2(38)), icon, theme::Soft);
    return widgets.label(pill, at({22, 0}, {156, 50}), {}, theme::sized(theme::Label, 26));
}

// Pair i drives row i, so the pairs must keep the order of the rows' texts in the links, or arrows
// would change another row's option. The compiler rejects a surplus pair, but a missing one would
// only leave its place value-initialised.
void bindSteps(Grafico& grafico, const std::vector<art::StepperRow>& rows) {
    const std::array<std::pair<ui::Operation, ui::Operation>, OptionCount> steps{{
        {OP(grafico, ResMenos), OP(grafico, ResMais)},
        {OP(grafico, Qmenos), OP(grafico, Qmais)},
        {OP(grafico, AAmenos), OP(grafico, AAmais)},
        {OP(grafico, SombMenos), OP(grafico, SombMais)},
        {OP(grafico, SbResMenos), OP(grafico, SbResMais)},
        {OP(grafico, SsaoMenos), OP(grafico, SsaoMais)},
        {OP(grafico, NorMapMenos), OP(grafico, NorMapMais)},
        {OP(grafico, PosMenos), OP(grafico, PosMais)},
        {OP(grafico, FogMenos), OP(grafico, FogMais)},
        {OP(grafico, FxMenos), OP(grafico, FxMais)},
    }};
    for (int i = 0; i < OptionCount; ++i) settings::bind(rows[i], steps[i].first, steps[i].second);
}

} // namespace

GraphicsPage buildGraphicsPage(const Workshop& workshop, Object& hub, const MenuPage& page,
                               const GraphicsTargets& targets) {
    const auto& widgets = workshop.kit<art::Widgets>();
    const art::ScrollView list =
        widgets.scrollView(page.panel, settings::Content, "Grafico.bar", ui::ScrollList::Axis::Vertical,
                           (OptionCount + 1) * settings::RowPitch);
    std::vector<art::StepperRow> rows;
    std::vector<game::OptionTexts> texts;
    for (int i = 0; i < OptionCount; ++i)
        texts.push_back(
            settings::textsOf(rows.emplace_back(widgets.stepperRow(list.content, settings::row(i)))));
    const DefaultsRow defaults = addDefaultsRow(widgets, list.content);

    auto& grafico = hub.add<Grafico>(
        workshop.game,
        Grafico::Links{.rows = texts,
                       .resNat = addReadout(widgets, page, -380, Icon::Phone),
                       .loadSet = widgets.label(page.element, at(Bottom, {-130, 52}, {240, 60})),
                       .defDec = defaults.links(),
                       .bar = list.scrollbar,
                       .sol = targets.sun,
                       .cameras = targets.cameras});
    bindSteps(grafico, rows);
    defaults.reset.button.onTap(OP(grafico, DefDecide));
    defaults.apply.button.onTap(OP(grafico, DefZero));
    defaults.cancel.button.onTap(OP(grafico, DefCancel));
    // SettingsPages::bind later adds the navigation and the sound to this same button, beside this
    // operation.
    page.back.button.onTap(OP(grafico, SaiGrafico));

    hub.add<game::Fps>(workshop.game, addReadout(widgets, page, -136, Icon::Gauge));
    return {grafico, hub.add<game::OptGrupo>(workshop.game, targets.materials)};
}

} // namespace scenes
