/*
 * The buttons only change shared state, the open page and the time scale; frame() then derives
 * from these what is shown and which settings components run. The quick bar is settled before the
 * settings are switched, because its state decides whether they stay enabled.
 */
#include "game/flow/menu.h"

namespace game {
namespace {

constexpr float SlowMotion = 0.4f;
// Starts above 0 because 0 means the count is at rest; from 0.1 the settings stay enabled for
// about 0.9 seconds more.
constexpr float GraceStart = 0.1f;
constexpr Vec3 OverTheCity{128, 10, 128};
constexpr Vec3 UnderTheCity{128, -4, 128};

} // namespace

void Menu::start() {
    state.menu.pause = false;
    backTime_ = GraceStart;
}

void Menu::frame(float dt) {
    showQuickBar();
    showPages();
    switchSettings(dt);
    for (const LanguageButtons& buttons : links_.set) buttons.mark(state.gamePlay.ling);
}

void Menu::showQuickBar() {
    const bool allowed = state.movPlayer.onFoot() && !state.movPlayer.knockedDown() && !state.loja.open &&
                         !state.piso.map && !state.menu.pause;
    // The result is written back, so a bar shut by a pause or a knock-down stays shut when the
    // obstacle is gone, until BarOn opens it again.
    const bool open = state.menu.barOpt = state.menu.barOpt && allowed;
    endSlowMotionWhenShut(open);
    const QuickBar& bar = links_.quickBar;
    bar.button.setShown(state.movPlayer.movAct != PlayerMode::Kite); // There it would do nothing.
    bar.panel.setShown(open);
    bar.icon.texture = open ? bar.openSprite : bar.closedSprite;
    bar.icon.color = open ? bar.openColor : bar.closedColor;
}

void Menu::endSlowMotionWhenShut(bool open) {
    // Whoever has set another time scale meanwhile owns it now, such as a knock-down with its own.
    slowMotion_ = slowMotion_ && timeScale() == SlowMotion;
    if (open || !slowMotion_) return;
    setTimeScale(1);
    slowMotion_ = false;
}

void Menu::showPages() {
    const bool paused = state.menu.pause;
    if (!paused) tela_ = Page::None;
    for (int page = 1; page <= PageCount; ++page)
        links_.telaS[page].setShown(tela_ == static_cast<Page>(page));
    links_.backdrop.setShown(paused && tela_ != Page::Graphics);
    links_.idiPack.setShown(paused);
    // The volume is moved rather than switched off: at city height during a pause, below it
    // otherwise.
    links_.colStop.setPosition(paused ? OverTheCity : UnderTheCity);
    if (paused) links_.difStats.set(links_.difficultySetting.text());
}

void Menu::switchSettings(float dt) {
    if (state.menu.pause || state.menu.barOpt)
        backTime_ = GraceStart;
    else if (backTime_ > 0)
        backTime_ = backTime_ + dt > 1 ? 0 : backTime_ + dt;

    for (Component& settings : links_.quickSettings) settings.setEnabled(backTime_ > 0);
    // An open bar needs only the quick settings, so the others keep the state they had when it
    // opened.
    if (state.menu.barOpt) return;
    for (Component& settings : links_.otherSettings) settings.setEnabled(backTime_ > 0);
}

void Menu::PauseOn() {
    // Pausing also ends the bar's slow motion: the next frame finds a scale other than 0.4 and
    // just drops the flag.
    setTimeScale(1);
    state.menu.pause = true;
    tela_ = Page::Pause;
}

void Menu::Resume() {
    setTimeScale(1);
    state.menu.pause = false;
}

void Menu::SaiTela() {
    // Relies on the order of Page: from Audio it goes to Options, from Options to Pause, and on
    // Pause or None it does nothing.
    if (tela_ >= Page::Options) tela_ = tela_ == Page::Options ? Page::Pause : Page::Options;
}

void Menu::BarOn() {
    if (state.menu.barOpt) return closeQuickBar();
    if (!state.movPlayer.onFoot()) return;
    state.menu.barOpt = true;
    // If something else has already changed the time scale, the bar opens without slow motion and
    // leaves that scale alone on closing.
    if (timeScale() != 1) return;
    setTimeScale(SlowMotion);
    slowMotion_ = true;
}

} // namespace game
