/*
 * Plays one game through title, city, shop and kite chooser pages, and after each tap measures the
 * buttons then on screen for size, edges and overlap. Each tap starts from the page that the one
 * before it left, so the order of the operations in a visit matters, and the operation just tapped
 * names the screen in a failure.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "support/journey.h"

namespace {

using namespace engine;

/// Every button that a finger can reach is large enough, wholly on the screen and clear of the others.
void expectRoomForFingers(Journey& journey, std::string_view screen) {
    constexpr float SmallestTarget = 56;
    ui::Canvas& canvas = journey.app().canvas();
    std::vector<std::pair<std::string, ui::Box>> cores;
    for (const auto& [control, min, max] : canvas.visibleControls()) {
        const ui::Box seen{min, max};
        // A control that something else covers at its centre, as one behind an open panel, is
        // passed over.
        const bool reachable = canvas.controlAt(seen.centre()) == control;
        if (!reachable || !dynamic_cast<ui::Button*>(control) || control->operations().empty()) continue;
        const std::string name = control->operations().front();
        const Vec2 size = seen.size() / canvas.pixelsPerUnit();
        EXPECT_GE(std::min(size.x, size.y), SmallestTarget - 0.5f) << screen << ": " << name;
        EXPECT_TRUE(min.x > 0 && min.y > 0 && max.x < canvas.screenSize().x && max.y < canvas.screenSize().y)
            << screen << ": " << name;
        // Round buttons may share the corners of their squares.
        const ui::Box core{min + seen.size() * 0.14f, max - seen.size() * 0.14f};
        // A button 100 pixels wide is compared by its middle 72, about the square that fits inside
        // its circle. Comparing only with the cores gathered so far takes each pair once and no
        // button with itself.
        for (const auto& [other, box] : cores)
            EXPECT_TRUE(core.within(box).empty()) << screen << ": " << name << " overlaps " << other;
        cores.emplace_back(name, core);
    }
    // With no reachable button the loop would check nothing and pass.
    EXPECT_FALSE(cores.empty()) << screen;
}

class Screens : public testing::TestWithParam<int> {};

TEST_P(Screens, LeaveRoomForFingers) {
    Journey journey({.screenSize{GetParam(), 720}, .framesPerSecond = 20});
    const auto visit = [&](std::initializer_list<std::string_view> operations) {
        for (const std::string_view operation : operations) {
            journey.taps({operation}, 1);
            expectRoomForFingers(journey, operation);
        }
    };
    journey.toTitle();
    visit({"TelaIni.Opt", "TelaIni.Control", "TelaIni.Volta", "TelaIni.Volta"});
    journey.toCity();
    visit({"Menu.BarOn", "Menu.PauseOn", "Menu.Resume", "Save.Personaliza", "Save.ClosePersona"});
    journey.go("AreaBuy");
    visit({"MovPlayer.InventOn", "Loja.FechaLoja"});
    journey.go("Campo1");
    // Close to the time at which the advert offer comes up, which the last check needs.
    journey.state().menu.clockM = 2;
    journey.state().menu.clockS = 29;
    visit({"MovPlayer.InventOn", "Rabi.RabiInv", "Rabi.CriaInv", "Rabi.PipaInv", "Invent.InvReady",
           "Tuto.FechaTuto"});
    EXPECT_TRUE(journey.canTap("InterstitialAdManager.ShowAd"));
}

// With the height fixed at 720, these are 4:3, 16:9 and 7:3.
INSTANTIATE_TEST_SUITE_P(FromSquareToWide, Screens, testing::Values(960, 1280, 1680));

} // namespace
