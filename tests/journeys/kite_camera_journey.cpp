/*
 * Checks that the camera keeps the kite in view and readable, and that turning it by hand works
 * from the current view and then gives way to the kite again. The fixture hides the rivals and
 * launches to a length of 10, where the tests begin.
 */
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;

namespace {

/// The player flies alone.
struct KiteCamera : testing::Test, Journey {
    KiteCamera() : Journey({.framesPerSecond = 25}) {
        toCity();
        for (int number = 1; number <= RivalCount; ++number) object(fmt::format("B{:02}Rig", number)).hide();
        launch(10);
    }

    const Camera& camera() { return *scene().system<RenderWorld>().mainCamera(); }
    Vec3 onScreen(std::string_view name) { return camera().toScreen(where(name)); }

    /// The kite is in the middle half of the picture.
    bool framed() {
        const Vec3 at = camera().toViewport(where("MyFullDock"));
        // A point behind the camera can also project into the middle of the picture, so the depth
        // has to be positive as well.
        return at.z > 0 && between(at.x, 0.25f, 0.75f) && between(at.y, 0.25f, 0.75f);
    }
};

TEST_F(KiteCamera, EveryViewFramesTheKiteLargeEnoughToReadAtAnyLength) {
    for (const float length : {10, 50, 140}) {
        // Counts on the line running out at 4 units a second: going from 10 to 50 takes 10
        // seconds. The lengths must rise, since holding this control only lets line out.
        hold("Eixo.vaiOn", (length - state().eixo.dist) / 4);
        for (int view = 0; view < 3; ++view) {
            wait(4);
            const float pixels = 2 * glm::distance(Vec2(onScreen("MyFullDock")), Vec2(onScreen("TailRoot")));
            EXPECT_TRUE(framed()) << length << " m, view " << view;
            EXPECT_GT(pixels, 24) << length << " m, view " << view;
            tap("MovPlayer.mudaCam");
        }
    }
}

TEST_F(KiteCamera, TheViewTurnsByHandFromWhereItIsAndGoesBackToTheKite) {
    stick("UiDesbic", {1, 0});
    wait(4);
    liftStick("UiDesbic");
    wait(3);
    const Vec3 before = camera().object().forward();
    stick("UiPipaLook", {-1, 0});
    // A dot product above 0.98 is a turn of less than about 12 degrees, so the view does not jump
    // when the stick is first touched.
    EXPECT_GT(glm::dot(camera().object().forward(), before), 0.98f);
    wait(1);
    EXPECT_FALSE(framed());

    stick("UiPipaLook", {0, 1});
    wait(3);
    EXPECT_GT(camera().object().up().y, 0) << "it stops short of turning over";
    liftStick("UiPipaLook");
    EXPECT_TRUE(until([&] { return framed(); }, 5));
}

} // namespace
