/*
 * Drives the graphics page and the sky buttons and compares what the player reads with the
 * settings and stored preferences behind them. Preferences are written before the title is
 * reached, or carried from one Journey to the next through a shared folder, so the tests cover
 * both a first run and a later one.
 */
#include "engine/render/environment.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>
#include <set>

namespace {

using namespace engine;

void openGraphics(Journey& journey) {
    journey.toTitle();
    journey.taps({"TelaIni.Opt", "TelaIni.Gfx"});
}

TEST(GraphicsPage, AFirstRunLowersTheResolutionOnlyOnAWideScreen) {
    // The wide screen gets choice 5 and the narrow one 0, while the stored native width is the
    // screen's own in both.
    for (const auto& [screen, choice] : {std::pair(IVec2(1280, 720), 5), {IVec2(800, 480), 0}}) {
        Journey journey({.screenSize = screen});
        journey.toTitle();
        EXPECT_EQ(journey.get("pref.natLarg"), screen.x);
        EXPECT_EQ(journey.get("pref.res"), choice);
    }
}

TEST(GraphicsPage, ChoicesAreKeptUntilTheDefaultsAreConfirmed) {
    const TemporaryFolder store;
    {
        // The block ends this game before the next one opens the same folder.
        Journey journey({.store = store.path()});
        openGraphics(journey);
        journey.tap("Grafico.Qmais");
        // A single tap leaves the loading notice still up; after the taps below it has to be gone.
        EXPECT_TRUE(journey.shows("Carregando"));
        journey.taps({"Grafico.ResMais", "Grafico.SombMenos"});
        EXPECT_FALSE(journey.shows("Carregando"));
        EXPECT_TRUE(journey.shows("Muito Alta"));
        EXPECT_TRUE(journey.shows("60 FPS") || journey.shows("58 FPS") || journey.shows("62 FPS"));
    }
    Journey journey({.store = store.path()});
    const GraphicsSettings& settings = journey.app().game().graphics;
    openGraphics(journey);
    journey.slide("Grafico.bar", 1);
    journey.taps({"Grafico.FxMenos", "Grafico.DefDecide", "Grafico.DefCancel"});
    // Cancelling keeps the choices of the first game and the effects just switched off. The
    // settings are held by reference, so the same names show the defaults further down.
    EXPECT_EQ(settings.resolution, IVec2(1280, 720));
    EXPECT_EQ(settings.quality, 4);
    EXPECT_EQ(settings.shadowDistance, 32);
    EXPECT_FALSE(journey.state().grafico.efe);

    journey.slide("Grafico.bar", 1);
    journey.taps({"Grafico.DefDecide", "Grafico.DefZero"});
    EXPECT_TRUE(journey.shows("1024 x 600"));
    EXPECT_EQ(settings.quality, 3);
    EXPECT_TRUE(journey.state().grafico.efe);
}

TEST(GraphicsPage, OddStoredValuesBecomeWorkingOnes) {
    struct Case {
        std::string key;
        int stored, after;
    };
    // An unusable value does not bring back the first run's choice: res 9 becomes 0, though a
    // first run on a screen this wide picks 5. The 1 in defGfx is valid and stays.
    const Case cases[]{{"defGfx", 1, 1},   {"natLarg", 2'000'000, 1280},
                       {"natAlt", 0, 720}, {"res", 9, 0},
                       {"nmap", 3, 2},     {"somb", -1, 2},
                       {"qualy", 77, 3}};
    Journey journey;
    for (const Case& odd : cases) journey.set("pref." + odd.key, odd.stored);
    journey.toTitle();
    for (const Case& odd : cases) EXPECT_EQ(journey.get("pref." + odd.key), odd.after) << odd.key;
}

TEST(Skies, TheQuickBarStepsRoundAllSevenInThePlayersLanguage) {
    Journey journey;
    journey.toCity();
    journey.taps({"Menu.BarOn", "Lings.Ingles"}, 0.8f);
    EXPECT_FALSE(journey.shows("Sky 7"));

    const auto& environment = journey.scene().system<Environment>();
    std::set<SkyRef> seen;
    // Fourteen presses are two full rounds, which bounds the loop if a sky never turns up. It
    // stops on Sky 1 with all seven seen, so that one step back below must wrap round to Sky 7.
    for (int press = 0; press < 14 && !(seen.size() == 7 && journey.shows("Sky 1")); ++press) {
        journey.taps({"Ambiente.CeuVai"}, 0.8f);
        seen.insert(environment.sky);
    }
    EXPECT_EQ(seen.size(), 7);

    journey.taps({"Ambiente.CeuVem"}, 1.5f);
    EXPECT_TRUE(journey.shows("Sky 7"));
    EXPECT_NEAR(eulerOf(journey.object("Sun").rotation()).x, 4.4f, 0.01f);
    EXPECT_EQ(environment.ambient.r, 0.6f);
}

} // namespace
