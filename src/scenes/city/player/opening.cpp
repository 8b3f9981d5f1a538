/*
 * Builds the game clock, as an arm that turns through a trigger box, and the cinematic layer with
 * its curtain, knock-down frame and letterbox. The opening's component is added to the clock
 * object, so buildClock must have run before buildOpening.
 */
#include "scenes/city/player/opening.h"

#include "art/hud/screen_art.h"
#include "game/flow/menu_clock.h"
#include "game/flow/menu_opening.h"
#include "game/state/tick.h"

namespace scenes {
namespace {

/// Two bars that lie just off the screen until the frame shrinks.
ui::Element& addLetterbox(ui::Element& layer) {
    // Each bar's pivot is the opposite of its anchor, so it rests against the outside of the
    // frame's edge. With bars of a fifth, frame and bars together are 1.4 screens high, and the
    // bars are 1.4 wide. The frame can therefore shrink to 1 / 1.4, about 0.71, before a gap shows
    // beyond them.
    ui::Element& frame = layer.child("Letterbox");
    for (const Vec2 edge : {ui::anchor::Top, ui::anchor::Bottom})
        frame.child("Bar", {.anchor = edge, .pivot = 1.0f - edge, .stretch{1.4f, 0.2f}})
            .add<ui::Image>(TextureRef{}, art::theme::Ink);
    return frame;
}

} // namespace

Object& buildClock(const Workshop& workshop) {
    Object& clock = workshop.scene.create("Clock");
    Object& arm = clock.child("ClockArm");
    // The small trigger sits one unit out from the arm's pivot, so turning the arm carries it
    // through the box below. At 29 degrees a frame, a stretch of 60 cannot be stepped over.
    arm.child(game::ClockUni, axis::Right).add<SphereCollider>(0.02f, Touch::Trigger, filter::Clock);
    // The last 60 degrees or so of the arm's turn; the longest frame turns it by 29.
    clock.add<BoxCollider>(Vec3(1), Touch::Trigger, filter::Clock, Vec3(0.9f, -0.6f, 0));
    clock.add<game::MenuClock>(workshop.game, arm);
    return clock;
}

void buildOpening(const City& city) {
    const auto& pictures = city.kit<art::ScreenArt>();
    ui::Element& layer = city.hud.layers.cinematic;
    ui::Element& knockDownFrame = layer.child("KnockDownFrame");
    knockDownFrame.add<ui::Image>(pictures.vignette, rgb(0xB3122B, 0.85f));
    // At twice the size, the vignette's coloured rim begins outside the screen.
    knockDownFrame.setScale(2);
    auto& curtain = layer.child("Curtain").add<ui::Image>(pictures.curtain);

    city.clock.add<game::MenuOpening>(
        city.game,
        game::MenuOpening::Links{.cineImg = curtain,
                                 .knockDownFrame = knockDownFrame,
                                 .letterbox = addLetterbox(layer),
                                 .ctrManche{city.hud.sticks.move.handle, city.hud.sticks.look.handle}});
}

} // namespace scenes
