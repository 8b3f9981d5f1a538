/*
 * Assembles the options page, the four pages it leads to and the components that act on them. Each
 * page is laid out first, then its component is added to one common hub with links to the page's
 * texts, and last its buttons are bound to that component. Moving between pages is not settled
 * here: the scene supplies it afterwards through SettingsPages::bind, which adds to the buttons'
 * operations.
 */
#include "scenes/settings/settings_pages.h"

#include "game/settings/controle.h"
#include "game/settings/game_play.h"
#include "game/settings/som.h"
#include "scenes/common/button_sounds.h"
#include "scenes/common/operations.h"
#include "scenes/settings/rows.h"

namespace scenes {
namespace {

using namespace settings;
using namespace ui::anchor;
using art::at;
using art::Icon;
namespace theme = art::theme;

constexpr Vec2 PageSize{1000, 510};
/// For a page of three rows or fewer.
constexpr Vec2 ShortPageSize{1000, 390};
// Exactly three rows fit, 300 in height, so the pages that use it need no scrolling list.
constexpr ui::Layout ShortContent = at({0, -16}, {900, 3 * RowPitch});

/// A large square button with its word under its icon.
art::TextButton addEntry(const art::Widgets& widgets, const MenuPage& options, int column, Icon icon) {
    // Columns 0 to 3 land at -348, -116, 116 and 348. With buttons 212 wide that leaves gaps of 20
    // and a span of 908 on a panel of 1000.
    const art::TextButton entry =
        widgets.textButton(options.panel, at({232 * (float(column) - 1.5f), -14}, {212, 240}));
    widgets.icon(entry.element, at({0, 42}, Vec2(116)), icon);
    entry.text.style = theme::Label;
    // The negative height is a difference from the button's: 240 less 166 leaves a strip of 74.
    // Centred 62 below the middle it reaches up to -25, clear of the icon, whose lower edge is at
    // -16.
    entry.text.element().size.y = -166;
    entry.text.element().setPosition({0, -62});
    return entry;
}

/// A row that only informs: its lock says that there is nothing to choose.
ui::Text& addFixedRow(const art::Widgets& widgets, ui::Element& list, int index) {
    // Only the caption goes back to the caller, which links it to the component. The button
    // remains as the parent of the lock, but is made unusable.
    const art::OptionRow fixed = widgets.optionRow(list, row(index));
    widgets.icon(fixed.button.element(), at({0, 3}, Vec2(44)), Icon::Lock);
    fixed.button.usable = false;
    fixed.caption.style.color = withAlpha(theme::Soft, 0.7f);
    return fixed.caption;
}

// Carries the difficulty's value text out beside the component, since SettingsPages offers it to
// the scene.
struct GamePlayPage {
    game::GamePlay& gamePlay;
    ui::Text& difficulty;
};

GamePlayPage addGamePlay(const Workshop& workshop, Object& hub, const MenuPage& page,
                         const SettingsTargets& targets) {
    const auto& widgets = workshop.kit<art::Widgets>();
    // The height counts the five rows below, 0 to 4. At 500 it exceeds the 440 of the visible
    // part, so the list scrolls; another row needs the factor raised too.
    const art::ScrollView list =
        widgets.scrollView(page.panel, Content, "GamePlay.bar", ui::ScrollList::Axis::Vertical, 5 * RowPitch);
    const art::StepperRow difficulty = widgets.stepperRow(list.content, row(0));
    const art::OptionRow markers = widgets.optionRow(list.content, row(1));
    const art::StepperRow pedestrians = widgets.stepperRow(list.content, row(2));
    auto& gamePlay = hub.add<game::GamePlay>(
        workshop.game, game::GamePlay::Links{.difTxt = textsOf(difficulty),
                                             .hudTxt = textsOf(markers),
                                             .pedTxt = textsOf(pedestrians),
                                             .carTxt = addFixedRow(widgets, list.content, 3),
                                             .xepTxt = addFixedRow(widgets, list.content, 4),
                                             .bar = list.scrollbar,
                                             .pedGo = targets.pedestrians});
    bind(difficulty, OP(gamePlay, DifMenos), OP(gamePlay, DifMais));
    markers.button.onTap(OP(gamePlay, HudPipa));
    bind(pedestrians, OP(gamePlay, PedMenos), OP(gamePlay, PedMais));
    // The component has its own operation on leaving. The navigation back is added to the same
    // button in SettingsPages::bind.
    page.back.button.onTap(OP(gamePlay, SaiGP));
    return {gamePlay, difficulty.value};
}

// Unlike the gameplay and graphics pages, this one and the audio page put no operation of their
// own on the back button.
game::Controle& addControle(const Workshop& workshop, Object& hub, const MenuPage& page) {
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& list = page.panel.child("Rows", ShortContent);
    const art::StepperRow sensitivity = widgets.stepperRow(list, row(0));
    const art::StepperRow fade = widgets.stepperRow(list, row(1));
    const art::StepperRow eye = widgets.stepperRow(list, row(2));
    auto& controle = hub.add<game::Controle>(
        workshop.game, game::Controle::Links{
                           .senTxt = textsOf(sensitivity), .fadTxt = textsOf(fade), .eyeTxt = textsOf(eye)});
    bind(sensitivity, OP(controle, SensibMenos), OP(controle, SensibMais));
    bind(fade, OP(controle, FadeMenos), OP(controle, FadeMais));
    bind(eye, OP(controle, EyeMenos), OP(controle, EyeMais));
    return controle;
}

game::Som& addSom(const Workshop& workshop, Object& hub, const MenuPage& page,
                  const SettingsTargets& targets) {
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& list = page.panel.child("Rows", ShortContent);
    const art::StepperRow volume = widgets.stepperRow(list, row(0));
    // The figure moves up by 16 to make room for the bar, which covers -31 to -9. The bar goes on
    // the figure's parent so that both offsets are measured from the same element.
    volume.value.element().setPosition({0, 16});
    const art::ProgressBar level =
        widgets.progressBar(*volume.value.element().parent(), at({0, -20}, {270, 22}));
    const art::OptionRow music = widgets.optionRow(list, row(1));
    auto& som = hub.add<game::Som>(
        workshop.game,
        game::Som::Links{.txt = textsOf(volume),
                         .bar = level.bar,
                         .musicTxt = textsOf(music),
                         .footnote = widgets.label(list, row(2), {}, theme::sized(theme::Note, 23)),
                         .monoMusic = targets.music,
                         .audMusic = targets.musicSource,
                         .clip = targets.tunes});
    bind(volume, OP(som, Menos), OP(som, Mais));
    music.button.onTap(OP(som, MusicOnOff));
    return som;
}

} // namespace

SettingsPages buildSettingsPages(const Workshop& workshop, ui::Element& parent,
                                 const SettingsTargets& targets) {
    const auto& widgets = workshop.kit<art::Widgets>();
    const MenuPage options = addMenuPage(widgets, parent, {1000, 350});
    // Makes the entry and its page together, so that they stay a pair. The return type must be
    // written out, because it can't be deduced from a braced list.
    const auto subject = [&](int column, Icon icon, Vec2 size) -> SettingsSubject {
        return {addEntry(widgets, options, column, icon), addMenuPage(widgets, parent, size)};
    };
    const SettingsSubject gameplay = subject(0, Icon::Kite, PageSize);
    const SettingsSubject controls = subject(1, Icon::Gamepad, ShortPageSize);
    const SettingsSubject audio = subject(2, Icon::Volume, ShortPageSize);
    const SettingsSubject graphics = subject(3, Icon::Picture, PageSize);

    // The hub stands apart from the page elements, so hiding a page does not hide the object that
    // carries the components.
    Object& hub = workshop.scene.create("Settings");
    const GamePlayPage gamePlay = addGamePlay(workshop, hub, gameplay.page, targets);
    game::Controle& controle = addControle(workshop, hub, controls.page);
    game::Som& som = addSom(workshop, hub, audio.page, targets);
    const GraphicsPage picture = buildGraphicsPage(workshop, hub, graphics.page, targets.graphics);
    // The order must be that of the members of SettingsPages. Neighbours share a type, four
    // subjects and then five components, so two of them exchanged would still compile and send the
    // scene to the wrong one.
    return {options,         gameplay,          controls,           audio,
            graphics,        gamePlay.gamePlay, controle,           som,
            picture.grafico, picture.optGrupo,  gamePlay.difficulty};
}

// Call it once for each set of pages, as every call adds further operations to the buttons. The
// sound function must be set: calling an empty std::function throws.
void SettingsPages::bind(const Navigation& navigation) const {
    options.back.button.onTap(navigation.back).onTap(navigation.sound(bip::Back));
    auto open = navigation.open.begin();
    // This order must match that of `navigation.open`, which is walked in step: its first
    // operation opens gameplay and its fourth graphics.
    for (const SettingsSubject* subject : {&gameplay, &controls, &audio, &graphics}) {
        subject->entry.button.onTap(*open++).onTap(navigation.sound(bip::Open));
        subject->page.back.button.onTap(navigation.back).onTap(navigation.sound(bip::Back));
        // This reaches the panel's buttons only. The back button lies outside the panel and so
        // keeps just the sound given above.
        soundButtons(subject->page.panel, navigation.sound(bip::Toggle));
    }
}

} // namespace scenes
