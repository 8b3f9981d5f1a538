#include "drive/duelling.h"
#include "drive/sparring.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <algorithm>

using namespace game;
namespace layout = scenes::layout;
using drive::Sparring;

namespace {

/// Something that the player does, and how the name of its sound begins. Each goes on from the one before.
struct Act {
    const char* sound;
    void (*play)(Sparring& game);
    /// Gets there, unheard.
    void (*prepare)(Sparring& game) = [](Sparring&) {};
};

void winDuel(Sparring& game) {
    const auto decided = [&] {
        game.state().invent.shield = 1;
        return game.state().x1arena.final != Outcome::Open;
    };
    drive::holdLineUntil(game, 30, decided, 600);
}

// clang-format off
const std::vector<Act> OnFoot{
    {"button", [](Sparring& g) { g.taps({"Menu.PauseOn", "Menu.Resume"}, 0.3f); }},
    {"button", [](Sparring& g) { g.taps({"Piso.MapOff"}, 0.3f); }, [](Sparring& g) { g.taps({"Piso.MapOn"}); }},
    {"stepOnConcrete", [](Sparring& g) { g.walkTo(g.where("Player") + Vec3(4, 0, 0), 1.5f); }},
    {"stepOnEarth", [](Sparring& g) { g.walkTo(g.where("Player") + Vec3(4, 0, 0), 1.5f); },
                    [](Sparring& g) { g.go("Campo2"); }},
    {"chest", [](Sparring& g) { g.go(g.where("BotaoCash") + Vec3(1.5f, 0, 0)); }, [](Sparring& g) { g.go("Campo1"); }},
    {"coins", [](Sparring& g) { g.wait(1.5f); }},
    {"trade", [](Sparring& g) { g.taps({"Loja.Compra"}); },
              [](Sparring& g) { g.go("AreaBuy"); g.taps({"MovPlayer.InventOn", "Loja.Esc05"}); }},
};

const std::vector<Act> Flying{
    {"reelWhirr", [](Sparring& g) { g.hold("Eixo.vaiOn", 1); }, [](Sparring& g) { g.launch(36); }},
    {"linePull", [](Sparring& g) { g.hold("Eixo.puxaOn", 1); }},
    {"cutWon", [](Sparring& g) { g.crossMyLine(Rig::B03); g.wait(1); }, [](Sparring& g) { g.wait(2); g.bring(Rig::B03, 12, 50); }},
    {"kiteCaught", [](Sparring& g) { g.catchKite(Rig::B07); }},
    {"cutLost", [](Sparring& g) { g.crossMyLine(Rig::B05); g.wait(1); },
                [](Sparring& g) { g.state().invent.shield = 0; g.bring(Rig::B05, -12, 200); }},
    {"pickUp", [](Sparring& g) { g.object("MeuClone").setPosition(g.where("Player") + Vec3(2, 0.2f, 0)); g.walkTo(g.where("MeuClone"), 3, 0.3f); g.wait(0.3f); },
               [](Sparring& g) { g.wait(45); }},
};

const std::vector<Act> Riding{
    {"bicycle", [](Sparring& g) { g.hold("Bike.AcelOn", 1.5f); g.wait(0.5f); },
                [](Sparring& g) { g.board("MyBike", "Bike.BikeEntra", layout::onPavement(122, 60).pose()); }},
    {"engine", [](Sparring& g) { g.hold("Car.AcelOn", 1); },
               [](Sparring& g) { g.taps({"Bike.BikeSai"}, 2); g.board("MyCar", "Car.CarEntra", layout::onStreet(215, 42, 270).pose()); }},
    {"nitro", [](Sparring& g) { g.tap("Car.NitroOn"); g.press("Car.AcelOn"); g.wait(2.5f); }},
    {"crash", [](Sparring& g) { g.until([&] { return g.state().movPlayer.knockedDown(); }, 4); g.wait(1); },
              [](Sparring& g) { g.object("MyCar").setPose(layout::onStreet(40, 42, 270).pose()); }},
    {"horn", [](Sparring& g) { g.go(g.object("Car01").pose() * Vec3(0, 0, 7)); g.wait(1); },
             [](Sparring& g) { g.release("Car.AcelOn"); g.wait(12); g.go("Campo1"); }},
};

const std::vector<Act> Duelling{
    {"Vitória", [](Sparring& g) { g.wait(2); }, [](Sparring& g) { drive::challenge(g, "ProAi"); g.wait(4); winDuel(g); }},
};
// clang-format on

/// As a fraction of the most that a sample can hold.
float peakOf(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return float(peak) / 32767;
}

/// Plays the acts in a new game, and returns the peak of each: of its own sound alone, or of the whole mix.
std::vector<float> peaksOf(const std::vector<Act>& acts, bool alone) {
    Sparring game({.framesPerSecond = 25});
    game.toCity();
    for (int number = 1; number <= RivalCount; ++number) game.part(rigNumbered(number), "Rig").hide();
    std::vector<float> peaks;
    for (const Act& act : acts) {
        act.prepare(game);
        peaks.push_back(peakOf(game.listenTo([&] { act.play(game); }, alone ? act.sound : "")));
    }
    return peaks;
}

struct Sound : testing::TestWithParam<const std::vector<Act>*> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Mix, Sound, testing::Values(&OnFoot, &Flying, &Riding, &Duelling),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(Sound, EachActionIsHeardAndNothingClips) {
    constexpr float Audible = 0.02f, Clipping = 0.99f;
    const std::vector<Act>& acts = *GetParam();
    const std::vector<float> alone = peaksOf(acts, true), mixed = peaksOf(acts, false);
    for (std::size_t act = 0; act < acts.size(); ++act) {
        EXPECT_GT(alone[act], Audible) << acts[act].sound;
        EXPECT_LT(mixed[act], Clipping) << acts[act].sound;
    }
}
