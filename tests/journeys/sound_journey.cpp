#include "drive/duelling.h"
#include "drive/sparring.h"
#include "scenes/city/layout.h"
#include "support/frequency_bands.h"
#include "support/journey.h"
#include "support/remote_game.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <numeric>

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

/// The bands, in hertz, in which two mixes are weighed against each other: the city's sounds lie mostly in
/// the lower four, and hardly reach the hiss above 12 kHz.
constexpr float Bands[]{20, 250, 1000, 4000, 12000, engine::SampleRate / 2.0f};
constexpr std::size_t Hiss = std::size(Bands) - 2;

double decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

/// Stereo samples in that many seconds.
std::size_t samplesIn(float seconds) {
    return 2 * static_cast<std::size_t>(seconds * engine::SampleRate);
}

/// The mix of one game from the press of the start button on the single player page to `seconds` after it:
/// heard from the press, across the change of scene, or only from the city's first frame.
std::vector<std::int16_t> startOfAGame(std::uint64_t seed, float seconds, bool fromThePress) {
    // One frame of the remote game, which runs at 25 a second.
    constexpr float Frame = 0.04f;
    const TemporaryFolder store;
    const RemoteGame game(store.path(), seed);
    game.toSinglePlayer();
    game.ask("tap TelaIni.StartTeste");
    int frames = 0;
    if (!fromThePress)
        for (; game.ask("get scene") != "Stage00"; ++frames) game.ask("wait 0.04");
    return game.listen(seconds - float(frames) * Frame);
}

/// The level of each band, and the share of the whole that lies in the hiss, as in `meant`.
void expectSoundsAlike(std::span<const std::int16_t> heard, std::span<const std::int16_t> meant) {
    constexpr double Decibels = 1, HissShare = 1.5;
    const std::vector<double> got = powerInBands(heard, Bands), wanted = powerInBands(meant, Bands);
    for (std::size_t band = 0; band < got.size(); ++band)
        EXPECT_NEAR(decibels(got[band]), decibels(wanted[band]), Decibels) << Bands[band] << " Hz and up";
    const auto share = [](const std::vector<double>& power) {
        return power[Hiss] / std::reduce(power.begin(), power.end());
    };
    EXPECT_LT(share(got), HissShare * share(wanted));
}

struct Arrival : testing::TestWithParam<std::uint64_t> {};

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

INSTANTIATE_TEST_SUITE_P(Seeds, Arrival, testing::Values(1, 2, 3));

// The title's tune ends with the title, and the city's sounds have voices of their own: from two seconds in
// the city on, a recording begun on the title page sounds, ten seconds at a time, as one begun in the city.
TEST_P(Arrival, TheCitySoundsAsIfHeardFromItsStartAndTheRecordingReturns) {
    // Over a minute, so that a city sound that went on with the title's tune would reach the tune's end,
    // where it once left `listen` waiting for ever; `RemoteGame` gives up on an answer that does not come.
    constexpr float Seconds = 64, Settled = 2, Stretch = 10;
    const std::vector<std::int16_t> across = startOfAGame(GetParam(), Seconds, true),
                                    city = startOfAGame(GetParam(), Seconds, false);
    ASSERT_GT(across.size(), city.size());
    // The same frames of the game, in both.
    const auto heard = std::span(across).last(city.size());
    for (std::size_t from = samplesIn(Settled); from + samplesIn(Stretch) <= city.size();
         from += samplesIn(Stretch)) {
        SCOPED_TRACE(fmt::format("{} s into the city", from / samplesIn(1)));
        expectSoundsAlike(heard.subspan(from, samplesIn(Stretch)),
                          std::span(city).subspan(from, samplesIn(Stretch)));
    }
}
