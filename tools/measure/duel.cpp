// How long the rounds of a duel take for a player who only holds a 40-metre line, from one round's title
// to its result. Usage: measure-duel [SEEDS]

#include "drive/duelling.h"
#include "drive/playthrough.h"
#include "scenes/city/layout.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using namespace drive;
using game::Outcome;

constexpr float LineLength = 40;
/// A round that is still open after this long counts as that long, and ends its duel.
constexpr float Patience = 300;

struct Tally {
    std::vector<double> seconds;
    int won = 0;
};

void playDuel(int area, std::uint64_t seed, game::Rig opponent, Tally& tally) {
    Playthrough game({.seed = seed, .framesPerSecond = 25});
    const game::X1arenaState& duel = game.state().x1arena;
    game.toCity();
    game.go(scenes::layout::area(area).ground.position);
    if (opponent == game::Rig::Pro) {
        challenge(game, "ProAi");
    } else {
        talkToCompanion(game);
        game.tap("Npc01.Cmd03");
    }
    game.wait(3);

    while (duel.final == Outcome::Open) {
        const double began = game.scene().clock.now();
        const bool decided = holdLineUntil(
            game, LineLength, [&] { return duel.x1win != Outcome::Open; }, Patience);
        tally.seconds.push_back(game.scene().clock.now() - began);
        tally.won += duel.x1win == Outcome::Won;
        if (!decided) return;
        holdLineUntil(
            game, LineLength, [&] { return duel.x1win == Outcome::Open || duel.final != Outcome::Open; }, 6);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 10;
    fmt::print("against area rounds won median   90% longest\n");
    for (const game::Rig opponent : {game::Rig::Pro, game::Rig::Fnd}) {
        for (int area = 1; area <= game::AreaCount; ++area) {
            Tally tally;
            for (int seed = 1; seed <= seeds; ++seed) playDuel(area, seed, opponent, tally);
            std::vector<double>& all = tally.seconds;
            std::ranges::sort(all);
            fmt::print("{:7} {:4} {:6} {:3} {:6.1f} {:5.1f} {:7.1f}\n", nameOf(opponent), area, all.size(),
                       tally.won, all[all.size() / 2], all[all.size() * 9 / 10], all.back());
            std::fflush(stdout);
        }
    }
}
