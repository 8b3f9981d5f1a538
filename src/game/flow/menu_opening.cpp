/*
 * Counts down the opening in state.menu.iniT and runs the curtain while the controls are locked.
 * frame() counts down first, so the lock that ends there clears the curtain in the same frame. A
 * knocked-down player gets the closing frame instead, and the curtain's cycle stands still
 * meanwhile.
 */
#include "game/flow/menu_opening.h"

namespace game {
namespace {

constexpr float OpeningSeconds = 12;
/// In the curtain's cycle, when it stops covering and when it has long been open again.
constexpr float UncoverAt = 1.5f;
constexpr float CycleSeconds = 3;

} // namespace

void MenuOpening::start() {
    state.movPlayer.movAct = PlayerMode::Opening;
    state.menu.movOff = ControlLock::Locked;
    state.menu.iniT = OpeningSeconds;
    // The curtain starts full and late in its cycle, so it begins to open after 0.3 seconds.
    cineT_ = 1.2f;
    links_.cineImg.enable();
    links_.cineImg.setFill(1);
}

void MenuOpening::frame(float dt) {
    if (state.menu.iniT != 0) countDown(dt);

    if (state.menu.movOff != ControlLock::Locked) {
        clearCurtain();
    } else if (state.movPlayer.knockedDown()) {
        links_.knockDownFrame.show();
        links_.knockDownFrame.approachScale(1, 2, dt);
    } else {
        drawCurtain(dt);
    }
}

void MenuOpening::countDown(float dt) {
    float& left = state.menu.iniT;
    left -= dt;
    // Held near 0.1 until 2.9 seconds are left, the cycle reaches 1.5 when about 1.5 are left: the
    // curtain is full just as the camera's mode changes below.
    if (between(left, 2.9f, 3)) cineT_ = 0.1f;
    if (between(left, 1.4f, 1.5f)) state.movPlayer.movAct = PlayerMode::CameraReturn;
    if (left < 0.1f) {
        state.movPlayer.movAct = PlayerMode::OnFoot;
        state.menu.movOff = ControlLock::Free;
        // frame() stops counting only at exactly 0; any remainder would free the controls again in
        // every frame.
        left = 0;
    }
}

void MenuOpening::drawCurtain(float dt) {
    cineT_ += dt;
    links_.cineImg.enable();
    links_.letterbox.show();
    if (cineT_ >= CycleSeconds) return;

    const bool covering = cineT_ < UncoverAt;
    links_.cineImg.setFill(links_.cineImg.fill() + (covering ? dt : -dt));
    links_.knockDownFrame.approachScale(2, covering ? 0.4f : 1, dt);
    links_.letterbox.approachScale(covering ? 0.8f : 1, 0.4f, dt);
    if (!covering)
        for (ui::Element& handle : links_.ctrManche) handle.setPosition({});
}

void MenuOpening::clearCurtain() {
    // Each new lock thus begins with a whole cycle: 1.5 seconds of covering, then 1.5 of opening.
    cineT_ = 0;
    links_.cineImg.setFill(0);
    links_.cineImg.disable();
    links_.knockDownFrame.hide();
    links_.letterbox.hide();
}

} // namespace game
