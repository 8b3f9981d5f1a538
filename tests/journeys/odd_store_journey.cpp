/*
 * Fills the stored preferences with text, extreme numbers or NaN and plays on from the title
 * through settings, kite editor, flight and shop. Each row of the table is a test with a fresh
 * journey. The store is spoilt twice, before the title and before the city, because both read it,
 * and the same starting values are expected whatever the row held.
 */
#include "support/goods_journey.h"

#include <limits>
#include <sstream>

namespace {

using engine::Preferences;

/// While one of these is 0, the keys behind it are not read at all.
constexpr const char* FirstRunFlags = "defGp defCtr defSom defGfx prima";
// fill() splits this at the spaces, and the compiler joins the literals, so each line but the last
// must end in a space or two keys would run together.
constexpr const char* Keys =
    "ling dif hud peds sensiV fadeJoy eye music volG "
    "natLarg natAlt res qualy antiA somb sbRes ssao nmap pos nev efe "
    "din xp level xpNext hpSave shield corLin corCarr texCarr "
    "ns01 ns02 ns03 ns04 ns05 ns06 ns07 ns08 vaga1 vaga2 vaga3 vaga4 vaga5 vaga6 vaga7 vaga8 "
    "bico cimaUp cimaExt cimaCur baixoUp baixoCur baixoInt centerUp centerLarg asaCurva ponta tomahawk "
    "chapeuTipo oculosTipo camisaTipo calcaTipo soladoTipo";

struct Oddity {
    const char* name;
    Preferences::Value value;
    /// Where it leaves a slider of the kite editor.
    float slider = 0;
    // By default the flags are set, so that the spoilt keys really are read.
    Preferences::Value flag = 1;
};

const Oddity Oddities[]{{"Text", "many"},
                        {"TextInTheFlagsToo", "many", 0, "yes"},
                        {"HugeWhole", std::numeric_limits<int>::max()},
                        {"NegativeWhole", std::numeric_limits<int>::min()},
                        {"HugeReal", 1e30f, 100},
                        {"NegativeReal", -1e30f},
                        {"NotANumber", std::numeric_limits<float>::quiet_NaN()}};

class OddStore : public testing::TestWithParam<Oddity> {
protected:
    void fill(const char* keys, const Preferences::Value& value) {
        std::istringstream names(keys);
        for (std::string name; names >> name;) journey.app().game().prefs.set(name, value);
    }

    void visitSettings() {
        // Four panels, each left with a Volta; the fifth Volta leaves the options opened by the
        // first tap.
        journey.taps({"TelaIni.Opt", "TelaIni.Gplay", "GamePlay.DifMais", "GamePlay.DifMenos",
                      "TelaIni.Volta", "TelaIni.Control", "Controle.SensibMais", "TelaIni.Volta",
                      "TelaIni.Som", "Som.Mais", "TelaIni.Volta", "TelaIni.Gfx", "Grafico.ResMais",
                      "TelaIni.Volta", "TelaIni.Volta"},
                     0.1f);
    }

    GoodsJourney journey;
};

TEST_P(OddStore, TheWholeGameCanStillBePlayed) {
    const game::GameState& state = journey.state();
    const auto spoil = [&] {
        fill(Keys, GetParam().value);
        fill(FirstRunFlags, GetParam().flag);
    };
    spoil();
    journey.toTitle();
    EXPECT_TRUE(journey.shows("Jogo Solo"));
    visitSettings();

    // The title has mended the settings, and the city reads them again.
    spoil();
    journey.toCity();
    EXPECT_EQ(std::tuple(state.menu.din, state.invent.hp, state.invent.shield, state.invent.vagaQuant),
              std::tuple(10.0f, 100, 2, 3));
    journey.taps({"Menu.PauseOn"});
    EXPECT_TRUE(journey.shows("15 / 800"));
    journey.taps({"Menu.Resume", "Save.Personaliza"}, 1);
    journey.taps({"Save.ClosePersona"}, 2);

    journey.taps({"MovPlayer.InventOn", "Rabi.CriaInv", "Editpip.PipaRaia", "Invent.InvReady"});
    // NaN equals nothing, itself included, so that row passes only once the stored value has been
    // replaced.
    for (const char* key : {"pref.bico", "pref.tomahawk"}) EXPECT_EQ(journey.get(key), GetParam().slider);
    journey.hold("Eixo.vaiOn", 2);
    EXPECT_GT(glm::distance(journey.where("MyFullDock"), journey.where("Player")), 5);
    journey.hold("Eixo.vemOn", 3);

    journey.go("AreaBuy");
    journey.taps({"MovPlayer.InventOn", "Loja.Compra", "Loja.Carre", "Loja.Linhas", "Loja.FechaLoja"});
    // One kite at 1 from the starting 10 leaves 9 in the store, and makes four of the three
    // starters.
    EXPECT_EQ(journey.get("pref.din"), 9);
    EXPECT_EQ(state.invent.vagaQuant, 4);
}

// GoogleTest builds the test names from these, so each must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Each, OddStore, testing::ValuesIn(Oddities),
                         [](const auto& each) { return each.param.name; });

} // namespace
