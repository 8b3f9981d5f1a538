/*
 * Builds the pause screen and connects it to the rules that run it. buildPause first creates the
 * widgets and gathers them in Screens, because the Menu, the taps and the Lings labels all need
 * elements that already exist. The Menu is then given the pages to work with, and bind ties the
 * buttons to its methods. Labels are created empty and get their words through Lings, while the
 * values are left for other rules or for Echo. What the caller receives is a Pause made of
 * references to the live elements.
 */
#include "scenes/city/pause/pause.h"

#include "art/sound/sounds.h"
#include "game/flow/lings.h"
#include "scenes/common/button_sounds.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::Lings;
using game::Menu;
using Word = Lings::Word;
namespace theme = art::theme;

/// One line of the player's figures.
struct Figure {
    // Only the level's badge is used after it is built: buildPause hands it out as levelBadge.
    ui::Element& badge;
    ui::Text& label;
    // Starts empty. Money, experience and level go out through Pause, difficulty goes to the Menu
    // as difStats, and wins and losses are filled by Echo.
    ui::Text& value;
};

// addFirstPage fills this by position. The buttons share one type and so do the figures, so
// reordering fields here without reordering them there still compiles but swaps their meaning.
struct FirstPage {
    ui::Element& element;
    art::TextButton resume, options, exit;
    Figure level, experience, money, difficulty, wins, losses;
};

struct Screens {
    FirstPage first;
    SettingsPages settings;
    // Index 0 is the bar on the pause layer and index 1 the one on the quick bar's panel. addMenu
    // relies on this order when it passes the first as idiPack.
    std::array<LanguageBar, 2> languages;
    Confirmation leaving;
};

/// Keeps a text the same as one that a rule writes elsewhere.
class Echo : public Component {
public:
    // Keeps references only, so both texts must outlive the component. The original is read and
    // never written.
    Echo(Object& object, ui::Text& copy, const ui::Text& original)
        : Component(object), copy_(copy), original_(original) {}

    // Copies whether or not the original has changed, so the rule that writes it needs no
    // knowledge of this page.
    void lateFrame(float) override { copy_.set(original_.text()); }

private:
    ui::Text& copy_;
    const ui::Text& original_;
};

Figure addFigure(const art::Widgets& widgets, ui::Element& panel, int line, Icon icon, Color color) {
    ui::Element& row = widgets.patch(panel, at({232, 160 - 70 * line}, {436, 64})).element();
    ui::Element& badge = row.child("Badge", at(Left, {44, 0}, Vec2(64)));
    widgets.icon(badge, art::inset(8, 8), icon, color);
    return {badge, widgets.label(row, at(Left, {162, 0}, {156, 60}), {}, theme::left(theme::Body)),
            widgets.label(row, at(Right, {-106, 0}, {172, 40}), {}, theme::right(theme::Label))};
}

// The buttons fill the left column and the figures the right. With positions taken as centres,
// both columns run from 192 down to -222: Resume tops out at 102 + 90 and Exit ends at -171 - 51,
// just as the first and last rows do at 160 + 32 and -190 - 32. Changing a height on one side
// breaks that alignment.
FirstPage addFirstPage(const City& city, ui::Element& layer) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& page = layer.child("Pause page");
    ui::Element& panel = widgets.panel(page, at({0, -14}, {970, 508}));
    say(city, widgets.ribbon(panel, 320), {"Pausa", "Paused", "Pausa"});
    return {page,
            widgets.textButton(panel, at({-228, 102}, {444, 180}), Icon::Play, theme::Accent),
            widgets.textButton(panel, at({-228, -53}, {444, 102}), Icon::Settings),
            widgets.textButton(panel, at({-228, -171}, {444, 102}), Icon::Home),
            addFigure(widgets, panel, 0, Icon::Star, theme::Accent),
            addFigure(widgets, panel, 1, Icon::Flash, theme::Soft),
            addFigure(widgets, panel, 2, Icon::Coin, theme::Good),
            addFigure(widgets, panel, 3, Icon::Gauge, theme::Soft),
            addFigure(widgets, panel, 4, Icon::Scissors, theme::Good),
            addFigure(widgets, panel, 5, Icon::Kite, theme::Bad)};
}

// Pairs each text with the word it shows, and one word may serve several texts: Exit labels both
// the button and the title of the confirmation.
Lings& addLings(const City& city, const Screens& screens) {
    const auto& [first, settings, languages, leaving] = screens;
    std::vector<game::Label<Word>> labels{{Word::Resume, first.resume.text},
                                          {Word::Options, first.options.text},
                                          {Word::Exit, first.exit.text},
                                          {Word::Level, first.level.label},
                                          {Word::Xp, first.experience.label},
                                          {Word::Money, first.money.label},
                                          {Word::Difficulty, first.difficulty.label},
                                          {Word::Wins, first.wins.label},
                                          {Word::Losses, first.losses.label},
                                          {Word::Exit, leaving.title},
                                          {Word::ConfirmExit, leaving.confirm.text},
                                          {Word::Cancel, leaving.cancel.text}};
    // Has to come before the list is moved into the links below, or the settings pages' labels
    // would not be in it.
    settings.addLabels(labels);
    return city.scene.create("Lings").add<Lings>(city.game, Lings::Links{std::move(labels)});
}

// The mask holds Person alone, so neither of the player's own layers is among what this trigger
// meets.
Object& addStopVolume(Scene& scene) {
    Object& volume = scene.create("ColStop");
    volume.add<BoxCollider>(Vec3(256, 8, 256), Touch::Trigger, ContactFilter{layer::Zone, layer::Person});
    return volume;
}

// The Menu sits on city.clock, outside the pages it is given. The entries of telaS are positional:
// first page, options, then gameplay, controls, audio and graphics, the same order in which bind
// lists the operations that open the last four.
Menu& addMenu(const City& city, const Screens& screens, Object& backdrop, AudioSource& sounds) {
    const auto& widgets = city.kit<art::Widgets>();
    const auto& [first, settings, languages, leaving] = screens;
    return city.clock.add<Menu>(
        city.game,
        Menu::Links{.quickSettings = {settings.gamePlay, settings.som},
                    .otherSettings = {settings.controle, settings.grafico, settings.optGrupo},
                    .backdrop = backdrop,
                    .telaS = {first.element.object(), settings.options.element.object(),
                              settings.gameplay.page.element.object(),
                              settings.controls.page.element.object(), settings.audio.page.element.object(),
                              settings.graphics.page.element.object()},
                    .confsai = leaving.element.object(),
                    .idiPack = languages[0].element.object(),
                    .set = {languages[0].view, languages[1].view},
                    .difStats = first.difficulty.value,
                    .difficultySetting = settings.difficulty,
                    .quickBar{city.hud.quickBar.element.object(), city.hud.quickBarPanel.object(),
                              city.hud.quickBar.icon, widgets.sprite(Icon::Sun), widgets.sprite(Icon::Up),
                              color::White, theme::Accent},
                    .colStop = addStopVolume(city.scene),
                    .aud = sounds,
                    .som = city.kit<art::Sounds>().buttons});
}

// Each button gets its action and a click as two separate operations. Confirming the exit is the
// exception, with SairTelaIni and no click.
void bind(Menu& menu, const Screens& screens) {
    const auto& [first, settings, languages, leaving] = screens;
    const auto sound = [&](int number) { return OP_N(menu, Bip, number); };
    first.resume.button.onTap(OP(menu, Resume)).onTap(sound(bip::Confirm));
    first.options.button.onTap(OP(menu, Options)).onTap(sound(bip::Open));
    first.exit.button.onTap(OP(menu, ConfirSair)).onTap(sound(bip::Open));
    leaving.cancel.button.onTap(OP(menu, CancelSair)).onTap(sound(bip::Back));
    leaving.confirm.button.onTap(OP(menu, SairTelaIni));
    settings.bind({.open = {OP(menu, GameP), OP(menu, Controle), OP(menu, Som), OP(menu, Graficos)},
                   .back = OP(menu, SaiTela),
                   .sound = sound});
}

} // namespace

// Adds to what the buttons already do and replaces nothing, so it can be called repeatedly;
// buildPause itself calls it twice. It can be const because the bars refer to buttons that live
// elsewhere.
void Pause::onLanguageChosen(const ui::Operation& operation) const {
    for (const LanguageBar& bar : languageBars)
        for (ui::Button& button : bar.buttons) button.onTap(operation);
}

Pause buildPause(const City& city, const Tally& tally, const SettingsTargets& targets) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& layer = city.hud.layers.pause;
    ui::Element& backdrop = widgets.picture(layer, ui::Fill, {}, theme::Veil).element();
    // Braced initialisers run from left to right, so the first page is built before the settings,
    // then the language bars, and the confirmation last.
    const Screens screens{.first = addFirstPage(city, layer),
                          .settings = buildSettingsPages(city, layer, targets),
                          .languages = {buildLanguageBar(city, layer, TopLeft, {154, -56}),
                                        buildLanguageBar(city, city.hud.quickBarPanel, Bottom, {0, 60})},
                          .leaving = addConfirmation(widgets, layer, Icon::Home)};
    backdrop.add<ui::Control>();

    auto& sounds = city.clock.add<AudioSource>();
    Menu& menu = addMenu(city, screens, backdrop.object(), sounds);
    bind(menu, screens);

    const FirstPage& first = screens.first;
    first.element.add<Echo>(first.wins.value, tally.wins);
    first.element.add<Echo>(first.losses.value, tally.losses);
    // The local screens may end with this function: the references bind to the elements
    // themselves, and the language bars are copied.
    const Pause pause{menu,
                      sounds,
                      first.money.value,
                      first.experience.value,
                      first.level.value,
                      first.element,
                      first.level.badge,
                      screens.languages};
    Lings& lings = addLings(city, screens);
    for (const LanguageBar& bar : pause.languageBars) bar.bind(lings);
    pause.onLanguageChosen(OP(lings, CheckLing));
    pause.onLanguageChosen(OP_N(menu, Bip, bip::Tap));
    return pause;
}

} // namespace scenes
