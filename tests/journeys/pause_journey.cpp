/*
 * Changes settings from the pause menu and checks that they take effect, in the running game, on
 * the title and in the store. The second test stays in the menu throughout, so the streets have to
 * empty while the game is still paused.
 */
#include "support/journey.h"

#include <nlohmann/json.hpp>

namespace {

TEST(Pause, SettingsAndLanguageChangedThereHoldInTheGameAndOnTheTitle) {
    Journey journey;
    journey.toCity();
    journey.taps({"Menu.PauseOn", "Lings.Ingles"}, 0);
    for (const char* text : {"Return to game", "Normal", "Level"}) EXPECT_TRUE(journey.shows(text)) << text;
    EXPECT_FALSE(journey.canTap("MovPlayer.InventOn"));

    journey.taps({"Menu.Options", "Menu.GameP", "GamePlay.DifMais", "Menu.SaiTela", "Menu.Som", "Som.Menos",
                  "Menu.SaiTela", "Menu.Controle", "Controle.SensibMais", "Menu.SaiTela", "Menu.Graficos"},
                 0);
    // Several screens deep, the button of the game beneath must still be out of reach.
    EXPECT_FALSE(journey.canTap("MovPlayer.InventOn"));
    journey.taps({"Menu.SaiTela", "Menu.SaiTela"}, 0);
    EXPECT_TRUE(journey.shows("Hard"));
    journey.taps({"Menu.ConfirSair", "Menu.CancelSair", "Menu.Resume"}, 0.1f);
    EXPECT_EQ(journey.state().menu.dif, 4);
    EXPECT_EQ(journey.state().uiVirtJoyLook.sensi, 36);
    // Compared exactly, so a step down must land on 0.9f itself.
    EXPECT_EQ(journey.app().game().masterVolume, 0.9f);

    journey.taps({"Menu.BarOn", "Lings.Espanhol", "Menu.BarOn"}, 0);
    journey.leaveForTitle();
    EXPECT_TRUE(journey.shows("Un jugador"));
    EXPECT_EQ(journey.get("pref.dif"), 4);
}

TEST(Pause, ThePedestriansSettingEmptiesTheStreets) {
    Journey journey;
    journey.toCity();
    journey.taps({"Menu.PauseOn", "Menu.Options", "Menu.GameP"}, 0);
    // Each count is checked before the tap: 6 is the starting setting, and two taps bring 3 and
    // then 0. The last tap comes at the lowest setting, with no check after it.
    for (const int groups : {6, 3, 0}) {
        const auto isShownGroup = [](const auto& object) {
            return object->name == "Pedestrians" && object->shown();
        };
        EXPECT_EQ(std::ranges::count_if(journey.scene().objects(), isShownGroup), groups);
        journey.tap("GamePlay.PedMenos");
    }
}

} // namespace
