// How much of the view is blocked where a camera is easily caught: in front of walls, trunks and posts all
// over the district, inside and outside the kite shop, on foot, flying a kite, and on the bicycle and in
// the car reversed up to them, each with the view turned once round by hand. For each place it prints the
// worst share of the picture that lay too near the eye and whether the eye was ever inside a solid.
// Usage: measure-views [PLACES [PURSUIT [FOLDER]]], PURSUIT one of foot, flying, bike, car (all by default);
// with a folder, a picture of the worst view at each place is kept there.
// Or: measure-views at X Y Z HEADING PURSUIT SEED [FILE], for one place, with a picture of its worst view.

#include "drive/playthrough.h"
#include "drive/viewpoints.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

namespace {

using drive::Pursuit;

struct Named {
    const char* name;
    Pursuit pursuit;
    /// Share of the picture that may lie too near.
    float allowed;
};

constexpr Named Pursuits[]{{"foot", Pursuit::OnFoot, 0.02f},
                           {"flying", Pursuit::Flying, 0.05f},
                           {"bike", Pursuit::Riding, 0.02f},
                           {"car", Pursuit::Driving, 0.02f}};

const Named& named(std::string_view name) {
    for (const Named& each : Pursuits)
        if (each.name == name) return each;
    throw std::invalid_argument(fmt::format("there is no pursuit {}", name));
}

drive::Worst tryAt(const drive::Snare& snare, const Named& pursuit, std::uint64_t seed,
                   const std::filesystem::path& shot, bool& set) {
    drive::Playthrough game({.seed = seed});
    game.toCity();
    set = drive::setUp(game, snare, pursuit.pursuit);
    return set ? drive::turnRound(game, pursuit.pursuit, shot) : drive::Worst{};
}

void print(const Named& pursuit, const drive::Snare& snare, const drive::Worst& seen) {
    fmt::print("{:7} ({:6.1f} {:5.1f} {:6.1f}) facing {:3.0f}: {:5.1f} % too near{}\n", pursuit.name,
               snare.at.x, snare.at.y, snare.at.z, snare.heading, 100 * seen.share,
               seen.inside ? ", eye inside" : "");
}

void survey(const Named& pursuit, int places, const std::filesystem::path& shots) {
    int worse = 0, inside = 0, tried = 0;
    float worst = 0;
    for (int area = 1; area <= scenes::layout::AreaCount; ++area) {
        drive::Playthrough finder({.seed = 3});
        finder.toCity();
        const engine::Vec3 ground = scenes::layout::area(area).ground.position;
        const auto snares = drive::findSnares(finder, {.around = ground,
                                                       .within = 60,
                                                       .count = places,
                                                       .behindToSouth = pursuit.pursuit == Pursuit::Flying});
        for (const drive::Snare& snare : snares) {
            const auto shot = shots.empty() ? shots : shots / fmt::format("{}-{}.png", pursuit.name, tried);
            bool set = false;
            const drive::Worst seen = tryAt(snare, pursuit, 3, shot, set);
            if (!set) continue;
            ++tried;
            worse += seen.share >= pursuit.allowed;
            inside += seen.inside;
            worst = std::max(worst, seen.share);
            print(pursuit, snare, seen);
        }
    }
    fmt::print("{}: {} places, {} over {:.0f} %, {} with the eye inside, worst {:.1f} %\n\n", pursuit.name,
               tried, worse, 100 * pursuit.allowed, inside, 100 * worst);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 8 && std::string_view(argv[1]) == "at") {
        const drive::Snare snare{{std::stof(argv[2]), std::stof(argv[3]), std::stof(argv[4])},
                                 std::stof(argv[5])};
        bool set = false;
        const Named& pursuit = named(argv[6]);
        const drive::Worst seen = tryAt(snare, pursuit, std::stoull(argv[7]), argc > 8 ? argv[8] : "", set);
        if (!set) return fmt::print("the pursuit cannot be set up there\n"), 1;
        return print(pursuit, snare, seen), 0;
    }
    const int places = argc > 1 ? std::atoi(argv[1]) : 4;
    const std::filesystem::path shots = argc > 3 ? argv[3] : "";
    for (const Named& each : Pursuits)
        if (argc <= 2 || std::string_view(argv[2]) == each.name) survey(each, places, shots);
}
