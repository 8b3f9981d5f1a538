/*
 * Moves the camera and both kites behind the title, and changes the sky every twelve seconds.
 * advance() opens the veil, draws it again from second 11, and lets changeSky() swap sky, designs
 * and places under it.
 */
#include "game/flow/title_backdrop.h"

#include "engine/math/easing.h"

namespace game {
namespace {

constexpr float CameraTurn = 4, FastestKiteTurn = 28;
constexpr float VeilAt = 11, ChangeAt = 12, VeilRate = 4;

} // namespace

void TitleBackdrop::veil() {
    links_.transit.color = links_.veiled;
    for (const Kite* kite : {&links_.pip, &links_.rai}) kite->myMat->texture = random_.pick(kite->designs);
}

void TitleBackdrop::advance(float dt) {
    tempSky_ += dt;
    links_.cam.rotate(0, CameraTurn * dt, 0);
    for (const Kite* kite : {&links_.pip, &links_.rai}) {
        kite->object.translate(axis::Forward * links_.puxa * dt);
        kite->object.rotate(0, links_.gira * dt, 0);
    }
    Color& color = links_.transit.color;
    color = approach(color, tempSky_ < VeilAt ? links_.open : links_.veiled, VeilRate, dt);
    if (tempSky_ > ChangeAt) changeSky();
}

void TitleBackdrop::changeSky() {
    // Sets the full veil at once, however far the gradual approach has come, so that the swap
    // below is covered.
    veil();
    skyTipe_ = (skyTipe_ + 1) % SkyCount;
    links_.showSky(skyTipe_);
    // Runs 1 to 8 and then 1 again, starting from 0; the second kite's +4 gives places 5 to 12.
    respInt_ = respInt_ % SpawnPairCount + 1;
    links_.pip.object.setPose(links_.respPoint[respInt_].pose());
    links_.rai.object.setPose(links_.respPoint[respInt_ + 4].pose());
    links_.gira = random_.real(-FastestKiteTurn, FastestKiteTurn);
    tempSky_ = 0;
}

} // namespace game
