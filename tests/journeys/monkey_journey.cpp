/*
 * Lets a seeded automatic player loose on the city for four rounds and requires that nothing
 * throws, then checks that a game can be repeated. For the second part the state and all object
 * positions are written out as text after play, and compared between games that differ in their
 * seed alone.
 */
#include "drive/monkey.h"
#include "support/journey.h"

#include <fmt/format.h>

namespace {

/// Every game-wide field and the place of every object.
std::string describe(Journey& game) {
    std::string description;
    for (const auto& [name, field] : game::fieldsOf(game.state()))
        description += fmt::format("{} {}\n", name, field.read());
    for (const auto& object : game.scene().objects()) {
        const engine::Vec3 place = object->position();
        description += fmt::format("{} {} {} {}\n", object->name, place.x, place.y, place.z);
    }
    return description;
}

} // namespace

class MonkeyWithSeed : public testing::TestWithParam<int> {};

TEST_P(MonkeyWithSeed, CannotBreakTheGame) {
    Journey game({.seed = static_cast<std::uint64_t>(GetParam()), .framesPerSecond = 30});
    game.toCity();
    drive::Monkey monkey(game, GetParam());
    for (int round = 0; round < 4; ++round) {
        EXPECT_NO_THROW(monkey.play(75));
        EXPECT_NO_THROW(monkey.getBackOnFoot());
    }
}

// The end of Range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyWithSeed, testing::Range(1, 5));

TEST(Monkey, TheSameSeedAndInputGiveTheSameGame) {
    const auto playWith = [](std::uint64_t seed) {
        Journey game({.seed = seed, .framesPerSecond = 30});
        game.toCity();
        drive::Monkey(game, 9).play(120);
        return describe(game);
    };
    const std::string first = playWith(1);
    EXPECT_TRUE(first == playWith(1));
    // Shows that the dump tells games apart; an empty one would pass the check above.
    EXPECT_FALSE(first == playWith(2));
}
