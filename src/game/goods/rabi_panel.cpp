/*
 * Drives the outfit panel. Button handlers change the page or the shared tail state, and fixedStep
 * turns the tail's length into gauge, preview and ribbon while the panel is open. Page changes go
 * through turnTo, which keeps pages, highlights and the flutter in agreement.
 */
#include "game/goods/rabi_panel.h"

namespace game {

void RabiPanel::start() {
    constexpr int UsualTail = 10;
    state.rabi.sess = UsualTail;
    showTailOption();
    turnTo(KitePage);
}

void RabiPanel::fixedStep(float dt) {
    if (state.menu.pause) return;
    // Set before the return below, so that closing the panel also switches the camera off.
    links_.camera.setEnabled(state.invent.open);
    if (!state.invent.open) return;

    // A kite that is being worked on is held straight.
    if (!links_.pipAnim.enabled()) links_.pipAnim.object().approachLocalRotation({}, 6, dt);

    const Tail& tail = links_.tail;
    const auto links = static_cast<float>(state.rabi.sess);
    // The gauge runs from empty at 6 links to full at 18, so 12 links fill half. The preview is
    // measured from zero, so 12 links fill two thirds and 6 still show a third.
    tail.gauge.setFill((links - ShortestTail) / (LongestTail - ShortestTail));
    tail.preview.setFill(links / LongestTail);
    tail.preview.color = tail.fita->color;
    tail.fita->tiling = {4 + (links - ShortestTail) / 2, 1};
}

void RabiPanel::RabiRepo() {
    PipaInv();
    state.rabi.repo = true;
}

void RabiPanel::PipaInv() {
    turnTo(KitePage);
    showEditor(false);
}

void RabiPanel::CriaInv() {
    turnTo(EditorPage);
    showEditor(true);
}

void RabiPanel::Sess(int links) {
    // With 8 links, Sess(10) gives 10; pressed again, it gives 8.
    state.rabi.sess = state.rabi.sess < links ? links : links - 2;
}

void RabiPanel::RaiaRabi() {
    state.rabi.peixe = !state.rabi.peixe;
    showTailOption();
}

void RabiPanel::turnTo(Page page) {
    for (int each = 0; each < PageCount; ++each) {
        links_.packLj[each].setShown(each == page);
        links_.setOpt[each].setEnabled(each == page);
    }
    // Stopping the flutter on the editor page is what makes fixedStep straighten the kite.
    links_.pipAnim.setEnabled(page != EditorPage);
}

void RabiPanel::showEditor(bool shown) {
    links_.pipaOri.setEnabled(!shown);
    links_.editor.setShown(shown);
}

void RabiPanel::showTailOption() {
    constexpr int Green = 3, Red = 5;
    const Tail& tail = links_.tail;
    tail.raiaStats.set(state.rabi.peixe ? "On" : "Off");
    tail.raiaStats.style.color = tail.cor[state.rabi.peixe ? Green : Red];
}

} // namespace game
