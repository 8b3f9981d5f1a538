/*
 * Builds the developer console and the taps that lead to it. A tap on the pause page's level badge
 * calls ConsoleOn, the opener button calls DevOn and the panel's close button calls DevOff, all on
 * one MenuConsole. The typed text goes to DevTest, which shares the text field with MenuConsole
 * and holds what the commands act on. The opener and the panel both start hidden.
 */
#include "scenes/city/console/console.h"

#include "game/console/dev_test.h"
#include "game/console/menu_console.h"
#include "scenes/city/layout.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::DevTest;
using game::MenuConsole;
namespace theme = art::theme;

/// Two metres ahead of the player, in the root's own units.
constexpr Vec3 DropPlace{0, 0, 20};

// The left label ends at -34 + 28 = -6 and the right one starts at 30 - 28 = 2. With the texts
// aligned to those inner edges, the gap between them stays 8 wide however long they get.
DevTest::ClockView addClockView(const art::Widgets& widgets, ui::Element& layer) {
    ui::Element& panel = widgets.patch(layer, at(Bottom, {0, 44}, {150, 56}), theme::Panel, 28).element();
    panel.hide();
    return {panel.object(), widgets.label(panel, at({-34, 0}, {56, 40}), {}, theme::right(theme::Label)),
            widgets.label(panel, at({30, 0}, {56, 40}), {}, theme::left(theme::Label))};
}

// Areas are numbered from 1 and the array from 0, so area 1 lands in slot 0. at() throws if the
// two ever get out of step.
std::array<Vec3, game::AreaCount> flyingGrounds() {
    std::array<Vec3, game::AreaCount> grounds;
    for (int area = 1; area <= game::AreaCount; ++area)
        grounds.at(area - 1) = layout::area(area).ground.position;
    return grounds;
}

} // namespace

void buildConsole(const City& city, const Pause& pause, const ConsoleTargets& targets) {
    const auto& widgets = city.kit<art::Widgets>();
    // High on the screen, where a phone's keyboard does not cover it.
    ui::Element& panel = widgets.panel(city.hud.layers.front, at(Top, {0, -190}, {680, 116}));
    panel.hide();
    widgets.icon(panel, at(Left, {56, 0}, Vec2(56)), Icon::Console);
    ui::TextField& field = widgets.textField(panel, at({26, 0}, {532, 80}), "DevTest.consol");
    const art::IconButton opener =
        widgets.roundButton(pause.page, at(BottomRight, {-64, 60}, Vec2(84)), Icon::Console, theme::Plain);
    opener.element.hide();

    // Lives on the city's clock and not on the panel, which is hidden at the start.
    auto& menu = city.clock.add<MenuConsole>(
        city.game, MenuConsole::Links{opener.element.object(), panel.object(), field});
    // The drop place is a child of the player's root, so it stays ahead of the player through
    // every turn. The clock view goes on the notices layer, outside this panel, and so does not
    // disappear when the panel is hidden.
    panel.add<DevTest>(city.game, DevTest::Links{.consol = field,
                                                 .player = city.player.root,
                                                 .teleP = flyingGrounds(),
                                                 .bonus = targets.bonus,
                                                 .drop = city.player.root.child("Drop", DropPlace),
                                                 .showClock = addClockView(widgets, city.hud.layers.notices),
                                                 .head = city.player.person.sockets.head,
                                                 .bikeGo = targets.bicycle,
                                                 .car = targets.car});

    // The badge gets its button here. onTap hands the button back, which is why `sinks` can be set
    // at the end of the chain.
    pause.levelBadge.add<ui::Button>().onTap(OP(menu, ConsoleOn)).sinks = false;
    opener.button.onTap(OP(menu, DevOn));
    widgets.closeButton(panel).button.onTap(OP(menu, DevOff));
}

} // namespace scenes
