/*
 * Takes over the camera, sun, lamp and HUD while the wardrobe panel is open, and hands them back
 * afterwards. Call show in each frame with the panel open and leave once it has closed. The
 * optional `outside_` holds the saved view mask and sun rotation, and also tells whether the room
 * is staged.
 */
#include "game/player/fitting_room.h"

#include <algorithm>

namespace game {
namespace {

constexpr float FieldOfView = 40;
constexpr float PlayFieldOfView = 60;
constexpr float EaseRate = 8;
constexpr float TurntableSpeed = 40;
constexpr float StickDeadZone = 20;

} // namespace

void FittingRoom::show(Category chosen, float dt) {
    // Saved on the first frame only, and before anything is changed; a later save would store the
    // room's own mask and sun, and leave would restore those.
    if (!outside_) outside_ = {links_.camP.mask, links_.sun.rotation()};
    setStaged(true);
    links_.camP.mask = links_.corte;
    links_.sun.setRotation(links_.sunInRoom.rotation());
    links_.luz.intensity = chosen == Category::Pele ? 2 : 1;

    const View& view = links_.views.at(static_cast<std::size_t>(chosen));
    links_.camP.object().approachPosition(view.tgt.position(), EaseRate, dt);
    links_.camP.object().approachLookAt(view.look.position(), EaseRate, dt);

    // Past the dead zone only the direction counts: a push of 25 or of 90 turns the table at 40
    // degrees a second, against the sign of the push.
    if (const float push = links_.ctrView.position().x; std::abs(push) > StickDeadZone)
        links_.baseRot.rotate(0, -std::copysign(TurntableSpeed, push) * dt, 0);
    showPage(chosen, dt);
}

void FittingRoom::leave() {
    // Makes repeated calls harmless, and keeps leave from restoring a state that was never saved.
    if (!outside_) return;
    setStaged(false);
    links_.camP.mask = outside_->mask;
    links_.sun.setRotation(outside_->sun);
    resetTurntable();
    outside_.reset();
}

void FittingRoom::setStaged(bool staged) {
    links_.fLook.setEnabled(!staged);
    links_.camP.fieldOfView = staged ? FieldOfView : PlayFieldOfView;
    links_.luz.setEnabled(staged);
    links_.set.setShown(staged);
    links_.inGame.setShown(!staged);
    // The mode controller shows the stick in every step, so it is turned edge-on instead of being hidden.
    links_.hideUi.object().setLocalRotation(euler(0, staged ? 90 : 0, 0));
}

void FittingRoom::showPage(Category chosen, float dt) {
    const View& current = links_.views.at(static_cast<std::size_t>(chosen));
    for (const View& view : links_.views) view.page.setShown(&view == &current);
    links_.garmentControls.setShown(chosen >= FirstGarment);

    timePerso_ = std::fmod(timePerso_ + dt, 2.0f);
    // The pulse lasts two seconds: the mark grows toward 1.2 during the first and shrinks back
    // toward 1 during the second.
    links_.marker.setPosition(current.setCat.position());
    links_.marker.approachScale(timePerso_ < 1 ? 1.2f : 1, EaseRate, dt);
}

} // namespace game
