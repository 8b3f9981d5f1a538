// measure-monkey FIRST_SEED GAMES MINUTES: lets the monkey play that many games of that length.

#include "drive/monkey.h"
#include "drive/playthrough.h"

#include <fmt/format.h>

namespace {

/// Whether the game came through.
bool play(int seed, int minutes, std::map<std::string, float>& visits) {
    // Odd seeds run at 30 frames a second and even ones at 60, so a run of consecutive seeds tries
    // both rates.
    drive::Playthrough game(
        {.seed = static_cast<std::uint64_t>(seed), .framesPerSecond = seed % 2 ? 30.0f : 60.0f});
    game.toCity();
    drive::Monkey monkey(game, seed);
    for (int minute = 1; minute <= minutes; ++minute) {
        try {
            monkey.play(60);
            // Minutes 3, 6, 9 and so on end this way. The call stands inside the try, so a
            // Breakage it throws also ends the game as a failed one.
            if (minute % 3 == 0) monkey.getBackOnFoot();
        } catch (const drive::Breakage& breakage) {
            const std::string picture = fmt::format("monkey-{}.png", seed);
            fmt::print("Seed {}, minute {}: {}. See {}.\n", seed, minute, breakage.what(), picture);
            game.shot(picture);
            return false;
        }
    }
    // Only a game that lasted every minute gets here; one that broke off adds nothing, so the
    // printed times leave it out.
    for (const auto& [situation, seconds] : monkey.visits()) visits[situation] += seconds;
    return true;
}

} // namespace

int main(int count, char** words) {
    const auto argument = [&](int index, int usual) {
        return index < count ? std::atoi(words[index]) : usual;
    };
    const int first = argument(1, 1), games = argument(2, 10), minutes = argument(3, 60);
    int whole = 0;
    std::map<std::string, float> visits;
    for (int seed = first; seed < first + games; ++seed) whole += play(seed, minutes, visits);
    for (const auto& [situation, seconds] : visits)
        fmt::print("{:12} {:6.1f} minutes\n", situation, seconds / 60);
    fmt::print("{} of {} games of {} minutes came through whole.\n", whole, games, minutes);
    // One broken game is enough for a failing exit status, though the games after it are still
    // played.
    return whole == games ? EXIT_SUCCESS : EXIT_FAILURE;
}
