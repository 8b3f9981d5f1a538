/*
 * Builds longer moves out of the driver's single taps, presses and frames. Most steps wait a fixed
 * time for the game to follow, while until watches a condition frame by frame, and walkTo steers
 * from inside such a condition.
 */
#include "drive/pilot.h"

#include "engine/control/walker.h"

namespace drive {

void Pilot::taps(std::initializer_list<std::string_view> operations, float pause) {
    for (const std::string_view operation : operations) {
        tap(operation);
        wait(pause);
    }
}

void Pilot::hold(const std::string& operation, float seconds) {
    press(operation);
    wait(seconds);
    release(operation);
}

bool Pilot::until(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame and once after the last: half a second at 60
    // frames a second is 30 frames and 31 tests. With zero seconds it is tested once and no frame
    // runs.
    for (long frames = std::lround(seconds / frameSeconds()); !condition(); --frames) {
        if (frames <= 0) return false;
        runFrame();
    }
    return true;
}

bool Pilot::shows(std::string_view text) {
    const std::vector<std::string> visible = texts();
    return std::ranges::find(visible, text) != visible.end();
}

void Pilot::toTitle() {
    taps({"Hard.Pula", "Hard.Pula"}, 0.2f);
    wait(1.8f);
}

void Pilot::toCity() {
    if (app().sceneId() == game::SceneId::Hardware) toTitle();
    taps({"TelaIni.Single", "TelaIni.StartTeste"});
    wait(13);
}

void Pilot::leaveForTitle() {
    taps({"Menu.PauseOn", "Menu.ConfirSair", "Menu.SairTelaIni"});
    wait(1.5f);
}

void Pilot::go(Vec3 position) {
    place(position);
    wait(1);
}

bool Pilot::walkTo(Vec3 target, float seconds, float reach) {
    const std::string moveStick = "UiVirtJoyMove";
    Object& player = object("Player");
    const Walker& walker = *player.find<Walker>();
    const auto arrivedOrSteer = [&] {
        // The stick is read against the view, so the way is turned back by the view's yaw, afresh
        // at each test.
        const Vec3 way = euler(0, -walker.viewYaw, 0) * (target - player.position());
        const Vec2 flat(way.x, way.z);
        if (glm::length(flat) < reach) return true;
        // Pushed past the rim, so that a diagonal sprints too.
        if (state().menu.movOff == game::ControlLock::Free && walker.active())
            stick(moveStick, glm::normalize(flat) * (glm::length(flat) > 2 ? 1.4f : 0.8f));
        return false;
    };
    const bool arrived = until(arrivedOrSteer, seconds);
    // Lifted on a timeout too, or the player would walk on after the call.
    liftStick(moveStick);
    return arrived;
}

void Pilot::board(std::string_view vehicle, std::string_view mount, const Pose& place) {
    go(place * Vec3(-4, 0, 0)); // Entering an area moves the vehicles, so that comes first.
    object(vehicle).setPose(place);
    go(place * Vec3(-1.15f, 0, 0));
    taps({mount});
}

void Pilot::launch(float length) {
    constexpr float MetresGivenPerSecond = 4;
    if (!until([this] { return canTap("MovPlayer.InventOn"); }, 3))
        throw Refusal("the kite button does not show");
    taps({"MovPlayer.InventOn", "Invent.InvReady"}, 1);
    // The first metre counts as already out: a length of 21 holds the control for 20 / 4 = 5
    // seconds.
    hold("Eixo.vaiOn", (length - 1) / MetresGivenPerSecond);
}

} // namespace drive
