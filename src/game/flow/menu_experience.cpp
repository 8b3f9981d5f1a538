/*
 * Points wait in shared state while the popup plays, and are added to the total only when it ends.
 * Passing the threshold then raises the level and starts the banner. Totals are loaded once at the
 * start and stored after each change, so the members here are the working copy.
 */
#include "game/flow/menu_experience.h"

#include "game/state/keys.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int FirstThreshold = 800;
constexpr int ThresholdStep = 200;

constexpr IntKey Xp{"xp", 0, 0, key::MostCounted};
constexpr IntKey Level{"level", 0, 0, key::MostCounted};
constexpr IntKey XpNext{"xpNext", FirstThreshold, FirstThreshold, key::MostCounted};

constexpr Vec2 PopupIn{200, 200}, PopupOut{1200, 200};
constexpr Vec2 BannerIn{0, 160}, BannerOut{0, 800};

} // namespace

Sequence MenuExperience::Ini() {
    xpNext_ = prefs.read(XpNext);
    co_await wait(0.4f);
    xp_ = prefs.read(Xp);
    level_ = prefs.read(Level);
    co_await wait(0.4f);
    showTotals();
}

void MenuExperience::frame(float dt) {
    // The exchange clears the request as it is read, so one request starts a single reset.
    if (std::exchange(state.menu.levelReset, false)) run(ResetLevel());
    if (state.menu.xpShow != 0) animatePopup(dt);
    if (lvlup_) animateBanner(dt);
}

void MenuExperience::animatePopup(float dt) {
    links_.xpRect.show();
    links_.popupText.set(fmt::format("Xp + {}", state.menu.xpShow));
    const float seconds = state.menu.xpT += dt;
    if (seconds < 1) {
        links_.xpRect.approachPosition(PopupIn, 8, dt);
    } else if (seconds <= 2) {
        // After sliding in for a second, the popup drifts slowly until 1.5 seconds, then leaves
        // quickly until 2.
        links_.xpRect.approachPosition(PopupOut, seconds < 1.5f ? 0.2f : 4, dt);
    } else {
        links_.xpRect.hide();
        state.menu.xpT = 0;
        // Emptying xpShow stops the popup and hands its points over once; left as it was, the same
        // points would be added again two seconds later.
        run(XpOk(std::exchange(state.menu.xpShow, 0)));
    }
}

void MenuExperience::animateBanner(float dt) {
    links_.lvlRect.show();
    links_.lvlTxt.set(std::to_string(level_));
    lvlT_ += dt;
    if (lvlT_ < 1) links_.lvlRect.approachPosition(BannerIn, 8, dt);
    // Between seconds 1 and 3 neither move applies, so the banner stands still to be read.
    if (between(lvlT_, 3, 4)) links_.lvlRect.approachPosition(BannerOut, 4, dt);
    if (lvlT_ > 4) {
        links_.lvlRect.hide();
        lvlT_ = 0;
        lvlup_ = false;
    }
}

Sequence MenuExperience::XpOk(int xpAdd) {
    co_await wait(0.2f);
    xp_ += xpAdd;
    // The threshold must be exceeded: with 800 needed, a total of 800 stays in the level and 801
    // leaves it.
    if (xp_ > xpNext_) run(LevelUp());
    co_await wait(0.2f);
    showAndStore();
}

Sequence MenuExperience::LevelUp() {
    ++level_;
    // The new level starts from zero whatever the surplus: 790 + 50 = 840 passes 800 and becomes 0
    // of 1000.
    xp_ = 0;
    xpNext_ += ThresholdStep;
    co_await wait(0.2f);
    showAndStore();
    lvlup_ = true;
}

Sequence MenuExperience::ResetLevel() {
    level_ = xp_ = 0;
    xpNext_ = FirstThreshold;
    co_await wait(0.2f);
    showAndStore();
}

void MenuExperience::showTotals() {
    links_.experienceText.set(fmt::format("{} / {}", xp_, xpNext_));
    links_.levelText.set(std::to_string(level_));
}

void MenuExperience::showAndStore() {
    showTotals();
    prefs.write(XpNext, xpNext_);
    prefs.write(Xp, xp_);
    prefs.write(Level, level_);
}

} // namespace game
