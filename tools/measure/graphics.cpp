// measure-graphics: how long the first view of the city takes to draw at the lowest, first-run and highest
// settings, in a window of 1024 x 600.

#include "drive/playthrough.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

struct Option {
    const char* key;
    int lowest, highest;
};

constexpr Option Options[]{{"res", 1, 8},  {"qualy", 0, 5}, {"antiA", 0, 3}, {"somb", 0, 4}, {"sbRes", 0, 3},
                           {"ssao", 0, 1}, {"nmap", 0, 2},  {"pos", 0, 1},   {"nev", 0, 1},  {"efe", 0, 1}};

/// With no level, the settings are left as a first run makes them.
void report(std::string_view name, int Option::*level = nullptr) {
    drive::Playthrough game({.screenSize{1024, 600}});
    if (level) {
        game.set("pref.defGfx", 1);
        for (const Option& option : Options) game.set(fmt::format("pref.{}", option.key), option.*level);
    }
    game.toCity();
    const drive::FrameCosts costs = game.bench(60);
    fmt::print("{:10} drawMs {:5.1f}  {:3.0f} calls  {:6.0f} triangles\n", name, costs.drawMs,
               costs.drawCalls, costs.triangles);
}

} // namespace

int main() {
    report("Lowest", &Option::lowest);
    report("First run");
    report("Highest", &Option::highest);
}
