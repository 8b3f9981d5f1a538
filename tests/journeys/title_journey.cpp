/*
 * Plays the hardware screen, the title and its settings pages by tapping named buttons, then reads
 * back the text, sound, scene or preferences that result. Each test drives a Journey frame by
 * frame, so taps have to follow the order in which the pages open. The tests of what survives a
 * restart keep one TemporaryFolder and start several Journeys on it in turn, so there the order of
 * the starts matters too. Two helpers reduce the scene to something easy to compare: whether
 * looping sound plays, and the grade pictures as a string of digits.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

namespace {

using namespace engine;
using game::SceneId;

// A source counts as music if it loops and is playing at this moment, so a one-shot click that is
// still sounding does not make this true.
bool musicPlays(Journey& journey) {
    const auto& sources = journey.scene().system<AudioWorld>().sources();
    return std::ranges::any_of(sources,
                               [](const AudioSource* source) { return source->loop && source->playing(); });
}

/// The names of the grade pictures on the screen, from the top.
std::string grades(Journey& journey) {
    // Just the last character of each texture name is kept, so a name ending in 3 adds "3". The
    // string follows the order of the scene's objects, and the expected strings below rely on that
    // order matching the screen.
    std::string stars;
    for (const auto& object : journey.scene().objects())
        if (const auto* image = object->find<ui::Image>();
            image && image->texture && image->texture->name().starts_with("ui/grade"))
            stars += image->texture->name().back();
    return stars;
}

TEST(HardwareScreen, GradesTheDeviceAtTheEdgesOfEachBand) {
    Journey journey;
    // The rows sit on both sides of each border: 4, 1399 and 2799 still grade 1, while 5, 1400 and
    // 2800 grade 2, and 7, 1800 and 3600 are the first to grade 3. The last row mixes bands,
    // giving "312" for 8, 0 and 3000, which shows that the three values are graded independently
    // and in this order.
    const std::pair<DeviceFacts, const char*> devices[]{{{4, 1399, 2799}, "111"},
                                                        {{5, 1400, 2800}, "222"},
                                                        {{6, 1799, 3599}, "222"},
                                                        {{7, 1800, 3600}, "333"},
                                                        {{8, 0, 3000}, "312"}};
    for (const auto& [device, stars] : devices) {
        // The facts are replaced under a running screen, so the pictures and the memory text must
        // follow within the one frame that is run.
        journey.app().game().device = device;
        journey.runFrame();
        EXPECT_EQ(grades(journey), stars);
        EXPECT_TRUE(journey.shows(std::to_string(device.memoryMegabytes)));
    }
}

TEST(HardwareScreen, TurnsItsPageAndLeavesByItself) {
    Journey journey;
    journey.tap("Hard.Ingles");
    // Counted from the tap, the page must still be the first at 12.3 s and the second at 12.7 s.
    // The screen must then last past 24.7 s and be gone by 25.2 s.
    journey.wait(12.3f);
    EXPECT_TRUE(journey.shows("Basic analysis of your Mobile:"));
    journey.wait(0.4f);
    EXPECT_TRUE(journey.shows("How to rule the sky"));
    journey.wait(12);
    EXPECT_EQ(journey.app().sceneId(), SceneId::Hardware);
    journey.wait(0.5f);
    EXPECT_EQ(journey.app().sceneId(), SceneId::IniTela);
}

TEST(HardwareScreen, ALanguageChosenThereHoldsIntoTheTitleAndIsKept) {
    // Declared outside the loop so that the starts share it. A row without a flag expects the
    // language that the row before it left behind, so the rows cannot be reordered.
    const TemporaryFolder store;
    const struct {
        const char* flag; ///< Tapped on the hardware screen, if any is.
        const char* heading;
        const char* single;
        const char* resume; ///< On the pause page of the city, if that is visited.
    } starts[]{{"Hard.Ingles", "Basic analysis of your Mobile:", "Single Player", nullptr},
               {nullptr, "Basic analysis of your Mobile:", "Single Player", "Return to game"},
               // Once settings are stored, a flag tapped on a later start holds too.
               {"Hard.Espanhol", "Análisis básico de tu Móvil:", "Un jugador", nullptr},
               {nullptr, "Análisis básico de tu Móvil:", "Un jugador", "Volver al juego"}};
    for (const auto& [flag, heading, single, resume] : starts) {
        Journey journey({.store = store.path()});
        if (flag) journey.tap(flag);
        journey.runFrame();
        EXPECT_TRUE(journey.shows(heading)) << heading;
        journey.toTitle();
        EXPECT_TRUE(journey.shows(single)) << single;
        if (!resume) continue;
        journey.toCity();
        journey.tap("Menu.PauseOn");
        EXPECT_TRUE(journey.shows(resume)) << resume;
    }
}

TEST(Title, EveryPageOpensAndLeadsBack) {
    Journey journey;
    journey.toTitle();
    journey.tap("TelaIni.Ingles");
    // Needs the page that holds the button to be open, and returns to it. The second check proves
    // that the page really closed, since the next visit taps a button of the page beneath.
    const auto visit = [&](const char* operation, const char* text) {
        journey.tap(operation);
        EXPECT_TRUE(journey.shows(text)) << operation;
        journey.tap("TelaIni.Volta");
        EXPECT_FALSE(journey.shows(text)) << operation;
    };
    visit("TelaIni.Single", "Free mode");
    visit("TelaIni.Multi", "There is no multiplayer mode. Your rivals are waiting in Single Player!");
    visit("TelaIni.Extra", "There is nothing here. The whole game is in Single Player!");
    journey.tap("TelaIni.Opt");
    visit("TelaIni.Gplay", "Difficulty");
    visit("TelaIni.Control", "Vision sensitivity");
    visit("TelaIni.Som", "General Volume");
    visit("TelaIni.Gfx", "Resolution");

    // The first tap leaves the options page. While the question about leaving is open, the title's
    // own buttons must not respond; it is then cancelled and asked again to show that neither step
    // quits by itself.
    journey.taps({"TelaIni.Volta", "TelaIni.ConfSair"}, 0);
    EXPECT_FALSE(journey.canTap("TelaIni.Single"));
    journey.taps({"TelaIni.ConfCancel", "TelaIni.ConfSair"}, 0);
    EXPECT_FALSE(journey.app().game().quit);
    journey.tap("TelaIni.Sair");
    EXPECT_TRUE(journey.app().game().quit);
}

TEST(Title, FiveSkiesTakeTurns) {
    Journey journey({.framesPerSecond = 20});
    journey.toTitle();
    std::vector<Color> zeniths;
    // Six samples 12.1 s apart cover five changes, so the sixth must show the first sky again.
    // This holds while each wait crosses exactly one change.
    for (int turn = 0; turn < 6; ++turn) {
        zeniths.push_back(journey.scene().system<Environment>().sky->zenith);
        journey.wait(12.1f);
    }
    EXPECT_EQ(zeniths.front(), zeniths.back());
    // Samples 1 to 4 must each occur once among the six. Sample 0 is left out because it rightly
    // occurs twice, as the first and the last.
    for (int sky = 1; sky < 5; ++sky) EXPECT_EQ(std::ranges::count(zeniths, zeniths[sky]), 1);
}

TEST(Settings, EveryChoiceIsKeptForTheNextStart) {
    const TemporaryFolder store;
    {
        // The inner block destroys this journey before the second one starts, so the second can
        // know the choices only through the store.
        Journey first({.store = store.path()});
        first.toTitle();
        EXPECT_TRUE(musicPlays(first));
        first.taps({"TelaIni.Espanhol", "TelaIni.Opt",      "TelaIni.Gplay",       "GamePlay.DifMais",
                    "GamePlay.DifMais", "GamePlay.DifMais", "GamePlay.HudPipa",    "GamePlay.PedMenos",
                    "TelaIni.Volta",    "TelaIni.Control",  "Controle.SensibMais", "Controle.FadeMenos",
                    "Controle.EyeMais", "TelaIni.Volta",    "TelaIni.Som",         "Som.Mais",
                    "Som.Menos",        "Som.Menos",        "Som.Menos",           "Som.MusicOnOff"},
                   0);
        EXPECT_FALSE(musicPlays(first));
        // The comparison is exact, so a volume that gathered rounding error over its steps would
        // fail. Starting from 1.0, three steps of 0.1 down give 0.7 only if the Som.Mais before
        // them did not go past 1.0.
        EXPECT_EQ(first.get("pref.volG").get<float>(), 0.7f);
    }
    Journey second({.store = store.path()});
    second.toTitle();
    EXPECT_TRUE(second.shows("Un jugador"));
    EXPECT_EQ(second.app().game().masterVolume, 0.7f);
    EXPECT_EQ(second.state().menu.dif, 6);
    EXPECT_FALSE(musicPlays(second));
    second.taps({"TelaIni.Opt", "TelaIni.Gplay"}, 0);
    for (const char* value : {"Extremo", "Desactivado", "25 %"}) EXPECT_TRUE(second.shows(value)) << value;
    second.taps({"TelaIni.Volta", "TelaIni.Control"}, 0);
    for (const char* value : {"9", "Desvanecimiento desactivado", "Mostrar al tacto"})
        EXPECT_TRUE(second.shows(value)) << value;
    second.taps({"TelaIni.Volta", "TelaIni.Som", "Som.MusicOnOff"}, 0);
    EXPECT_TRUE(musicPlays(second));
}

TEST(Settings, EitherArrowFlipsAnOptionOfTwoValues) {
    const struct {
        const char* page;
        const char *previous, *next;
        const char* key;
    } rows[]{{"TelaIni.Control", "Controle.FadeMenos", "Controle.FadeMais", "fadeJoy"},
             {"TelaIni.Control", "Controle.EyeMenos", "Controle.EyeMais", "eye"},
             {"TelaIni.Gfx", "Grafico.SsaoMenos", "Grafico.SsaoMais", "ssao"},
             {"TelaIni.Gfx", "Grafico.PosMenos", "Grafico.PosMais", "pos"},
             {"TelaIni.Gfx", "Grafico.FogMenos", "Grafico.FogMais", "nev"},
             {"TelaIni.Gfx", "Grafico.FxMenos", "Grafico.FxMais", "efe"}};
    Journey journey;
    journey.toTitle();
    journey.tap("TelaIni.Opt");
    for (const auto& [page, previous, next, key] : rows) {
        // Reads the preference anew at each call. The check further down needs it to be 0 or 1,
        // since it expects 1 - before.
        const auto stored = [&, key] { return journey.get(std::string("pref.") + key).get<int>(); };
        // One journey serves all the rows, so each pass opens its page here and leaves it at the
        // end. The scroll below moves by quarters up to 1 and looks for the next arrow alone, so
        // the previous arrow has to be in view at the same position.
        journey.taps({page}, 0.1f);
        // The graphics page is scrolled down to its row.
        for (float scroll = 0.25f; !journey.canTap(next) && scroll <= 1; scroll += 0.25f)
            journey.slide("Grafico.bar", scroll);
        const int first = stored();
        // Starting from 0 the value runs 1, 0, 1, 0. Both arrows are thus tried from both values,
        // and an arrow that stopped at an end instead of wrapping would fail.
        for (const char* arrow : {next, next, previous, previous}) {
            const int before = stored();
            journey.taps({arrow}, 0.1f);
            EXPECT_EQ(stored(), 1 - before) << arrow;
        }
        EXPECT_EQ(stored(), first) << key;
        journey.tap("TelaIni.Volta");
    }
}

TEST(Settings, OddStoredValuesBecomeWorkingOnes) {
    const struct {
        const char* key;
        // The type counts as well as the number. Under volG the float -1.0 is pulled up to 0.0,
        // but the integer 0 becomes 1.0. A sensiV beyond the ends goes to the nearer one, 28 or
        // 42, while 30.5, inside them, becomes 35.
        Preferences::Value stored, repaired;
    } cases[]{{"ling", 9, 0},
              {"ling", "en", 0},
              {"dif", 5, 6},
              {"dif", -7, 2},
              {"hud", 3, 1},
              {"peds", 99, 2},
              {"sensiV", 50.0f, 42.0f},
              {"sensiV", 20.0f, 28.0f},
              {"sensiV", 30.5f, 35.0f},
              {"sensiV", NAN, 35.0f},
              {"eye", -1, 0},
              {"music", 2, 1},
              {"volG", 1e30f, 1.0f},
              {"volG", -1.0f, 0.0f},
              {"volG", 0, 1.0f}};
    for (const auto& [key, stored, repaired] : cases) {
        // A fresh journey for each case keeps one repair from hiding another. The odd value is
        // written before the title is reached, where it must be found repaired.
        Journey journey;
        Preferences& prefs = journey.app().game().prefs;
        for (const char* flag : {"defGp", "defCtr", "defSom"}) prefs.set(flag, 1);
        prefs.set(key, stored);
        journey.toTitle();
        EXPECT_EQ(*prefs.find(key), repaired) << key;
    }
}

} // namespace
