// How often tangles come about in a crowded sky, and how many of them come to a tug-of-war: a player holds
// about 60 m of line among all ten rivals, whose lines are kept weaker than the player's, and taps the
// tug-of-war's button about four times a second while it shows. Cut rivals fly again when the rules let them.
// Usage: measure-tangles [SEEDS [SECONDS [AREA]]]

#include "drive/duelling.h"
#include "drive/playthrough.h"
#include "game/kite/contest.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace game;

constexpr float HeldLength = 60;
constexpr float TapSeconds = 0.25f;
/// A tug-of-war shown for less than this was too short to play.
constexpr float PlayableSeconds = 0.5f;

// Other is what remains when none of the three was seen at the end, or when the flight stopped in
// the middle of a tangle.
enum class End { Won, Lost, CameApart, Other };

struct Tangle {
    float apartAtStart = 0;
    float barSeconds = 0;
    End end = End::Other;
};

struct Tally {
    std::vector<Tangle> tangles;
    // rivalsUp is in rival-seconds: eight rivals up for 200 s add 1600, which print divides by the
    // seconds flown.
    double seconds = 0, rivalsUp = 0;
};

class Watch {
public:
    Watch(int area, std::uint64_t seed, Tally& tally)
        : game_({.seed = seed, .framesPerSecond = 50}), tally_(tally) {
        game_.toCity();
        game_.go(scenes::layout::area(area).ground.position);
        // Set only after the way to the area, so those frames are not counted. It holds on to this
        // object, which must not move while the game runs.
        game_.afterEachFrame = [this] { look(); };
    }

    // The test ends the flight once the seconds are played; twice that time is only the limit
    // given to holdLineUntil.
    void run(float seconds) {
        const double end = game_.secondsPlayed() + seconds;
        double nextTap = 0;
        drive::holdLineUntil(
            game_, HeldLength,
            [&] {
                // Repeated at each test, so that a rival whose hp has gone up meanwhile is brought
                // down again.
                keepRivalsWeaker();
                if (bar_ && game_.secondsPlayed() >= nextTap) {
                    game_.tap("Eixo.puxEmbol");
                    // Counted from after the tap, because the tap itself plays frames.
                    nextTap = game_.secondsPlayed() + TapSeconds;
                }
                return game_.secondsPlayed() >= end;
            },
            2 * seconds);
        tally_.seconds += seconds;
    }

private:
    void keepRivalsWeaker() {
        for (int number = 1; number <= RivalCount; ++number) {
            int& hp = state_.rig(rigNumbered(number)).lin.hp;
            // Only ever lowers: if the player has 100, a rival with 100 goes to 90 and one with 60
            // keeps it.
            hp = std::min(hp, state_.invent.hp - 10);
        }
    }

    /// After every frame, including those of a tap.
    void look() {
        for (int number = 1; number <= RivalCount; ++number)
            tally_.rivalsUp +=
                (state_.rig(rigNumbered(number)).pip.relo == KiteState::OnLine) * game_.frameSeconds();
        const Rig now = state_.eixo.embol;
        if (now != Rig::None && tangled_ == Rig::None) begin(now);
        // finish needs tangled_ to still name the rig of the tangle that has just ended, so it
        // comes before the new value is stored. A change straight from one rig to another goes on
        // as the same tangle.
        if (now == Rig::None && tangled_ != Rig::None) finish();
        tangled_ = now;
        bar_ = now != Rig::None && game_.canTap("Eixo.puxEmbol");
        // There is a last tangle to add to, since bar_ needs a rig in embol and begin has made an
        // entry for it by then.
        if (bar_) tally_.tangles.back().barSeconds += game_.frameSeconds();
    }

    void begin(Rig rig) {
        const float apart =
            glm::distance(game_.where("MyKitePoint"), game_.where(std::string(nameOf(rig)) + "KitePoint"));
        tally_.tangles.push_back({.apartAtStart = apart});
    }

    void finish() {
        End& end = tally_.tangles.back().end;
        // The rival is looked at first, so a tangle that leaves both kites cut counts as won.
        if (state_.rig(tangled_).pip.relo == KiteState::Cut)
            end = End::Won;
        else if (state_.pipa.relo == KiteState::Cut)
            end = End::Lost;
        else if (state_.eixo.escape)
            end = End::CameApart;
    }

    drive::Playthrough game_;
    // Taken from game_, which therefore has to be declared before it.
    GameState& state_ = game_.state();
    Tally& tally_;
    Rig tangled_ = Rig::None;
    bool bar_ = false;
};

// Sorts its own copy. An even number of values gives the upper of the middle two: 1, 2, 3, 4 gives
// 3. No values give 0, so a flight without tangles can still be printed.
float median(std::vector<float> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void print(const std::string& seeds, const Tally& tally) {
    const auto& all = tally.tangles;
    const auto count = [&](auto test) { return std::ranges::count_if(all, test); };
    std::vector<float> apart;
    for (const Tangle& tangle : all) apart.push_back(tangle.apartAtStart);
    fmt::print("| {} | {:.0f} s | {:.1f} | {} | {:.1f} | {} | {} | {} | {} | {:.1f} |\n", seeds,
               tally.seconds, tally.rivalsUp / tally.seconds, all.size(), all.size() * 60 / tally.seconds,
               count([](const Tangle& t) { return t.barSeconds > PlayableSeconds; }),
               count([](const Tangle& t) { return t.end == End::Won; }),
               count([](const Tangle& t) { return t.end == End::Lost; }),
               count([](const Tangle& t) { return t.end == End::CameApart; }), median(apart));
}

} // namespace

int main(int count, char** arguments) {
    const auto argument = [&](int index, int fallback) {
        return index < count ? std::stoi(arguments[index]) : fallback;
    };
    // Without a single game, the last row would divide by zero seconds.
    const int seeds = std::max(argument(1, 3), 1);
    const auto seconds = static_cast<float>(argument(2, 200));
    const int area = std::clamp(argument(3, 1), 1, AreaCount);

    fmt::print("| seed | flown | rivals up, on average | tangles | a minute | bar over {} s | won | lost | "
               "came apart | "
               "median metres between the kites at the start |\n|-|-|-|-|-|-|-|-|-|-|\n",
               PlayableSeconds);
    Tally all;
    for (int seed = 1; seed <= seeds; ++seed) {
        Tally tally;
        // The Watch and its game last only for this statement, so one game is gone before the next
        // starts; the tally outlives them.
        Watch(area, static_cast<std::uint64_t>(seed), tally).run(seconds);
        print(std::to_string(seed), tally);
        std::fflush(stdout);
        all.seconds += tally.seconds;
        all.rivalsUp += tally.rivalsUp;
        // The tangles themselves are gathered, not each seed's results, because the overall median
        // cannot be had from the medians of the seeds.
        all.tangles.insert(all.tangles.end(), tally.tangles.begin(), tally.tangles.end());
    }
    print("all", all);
}
