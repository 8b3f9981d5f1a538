// How often the view is blocked, or loses what the player plays, anywhere in the district. It draws points
// at random on every floor that a player can stand on and, from each, walks into a wall and turns the view
// round, flies a kite in its three views, at rest and turned by hand, rides the bicycle and drives the car
// ahead into what stands there, reverses them and turns their views, and looks a second after getting off
// the bicycle. It prints, per camera, the views, those blocked, those that did not show the player or the
// vehicle, and those seen from the head; and for each bad view a line that replays its point. Pictures are
// 640 by 360: the measures are shares of the picture.
//
// Usage: measure-views [sweep] [POINTS [SEED [FOLDER]]] [--jobs N]
//   600 points, seed 1, a picture of each blocked view in ./views-SEED, and 6 processes by default.
// Or: measure-views point SEED NUMBER [FOLDER]
//   plays that point of that seed's sweep again.
// Or: measure-views at X Y Z HEADING PURSUIT SEED [FILE]
//   turns the view once round at one place, PURSUIT one of foot, flying, bike, car, and keeps a picture of
//   its worst view.

#include "drive/playthrough.h"
#include "drive/sweep.h"

#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using drive::Pursuit;

constexpr Pursuit Pursuits[]{Pursuit::OnFoot, Pursuit::Flying, Pursuit::Riding, Pursuit::Driving};
constexpr const char* PursuitNames[]{"foot", "flying", "bike", "car"};

struct Sweep {
    int points = 600;
    std::uint64_t seed = 1;
    std::filesystem::path folder;
    int jobs = 6;
};

void printBad(const drive::BadView& bad, std::uint64_t seed) {
    const drive::SweepPoint& point = *bad.point;
    fmt::print("{} {:16} point {:3} step {:2} {:12} at ({:.2f} {:.2f} {:.2f}) heading {:.0f}: {:.1f} % too "
               "near{}, {:.2f} % seen; replay: measure-views point {} {}\n",
               bad.blocked ? "BLOCKED" : "UNSEEN ", drive::nameOf(bad.camera), point.number, bad.step,
               bad.phase, point.at.x, point.at.y, point.at.z, point.heading, 100 * bad.share,
               bad.inside ? ", eye inside" : "", 100 * bad.seen, seed, point.number);
    std::fflush(stdout);
}

void printRefusal(const drive::SweepPoint& point, const char* why) {
    fmt::print("REFUSED point {:3}: {}\n", point.number, why);
    std::fflush(stdout);
}

std::vector<drive::SweepPoint> pointsOf(int count, std::uint64_t seed) {
    drive::Playthrough finder({.seed = seed});
    finder.toCity();
    return drive::drawPoints(finder, count, seed);
}

void printRow(std::string_view camera, const drive::Tally& tally) {
    fmt::print("{:16} {:6} {:7} {:8} {:9} {:13}\n", camera, tally.points, tally.views, tally.blocked,
               tally.unseen, tally.firstPerson);
}

void add(drive::Tally& sum, const drive::Tally& more) {
    sum.points += more.points, sum.views += more.views, sum.blocked += more.blocked;
    sum.unseen += more.unseen, sum.firstPerson += more.firstPerson;
}

void printTallies(const drive::Tallies& tallies) {
    fmt::print("\n{:16} {:>6} {:>7} {:>8} {:>9} {:>13}\n", "camera", "points", "views", "blocked", "not seen",
               "first-person");
    drive::Tally all;
    for (int camera = 0; camera < drive::SweptCameraCount; ++camera) {
        const drive::Tally& each = tallies[camera];
        printRow(drive::nameOf(drive::SweptCamera(camera)), each);
        add(all, each);
    }
    printRow("all", all);
}

/// One process's share of the points: every `jobs`-th from `part`. Its tallies go to a file.
void sweepPart(const Sweep& sweep, int part, const std::filesystem::path& talliesFile) {
    const std::vector<drive::SweepPoint> points = pointsOf(sweep.points, sweep.seed);
    drive::Tallies tallies{};
    const drive::SweepOptions options{
        .seed = sweep.seed,
        .shots = sweep.folder,
        .onBadView = [&](const drive::BadView& bad) { printBad(bad, sweep.seed); },
        .onRefusal = printRefusal};
    for (std::size_t at = part; at < points.size(); at += sweep.jobs)
        drive::sweepPoint(points[at], options, tallies);
    std::ofstream out(talliesFile);
    for (const drive::Tally& each : tallies)
        out << each.points << ' ' << each.views << ' ' << each.blocked << ' ' << each.unseen << ' '
            << each.firstPerson << '\n';
}

int runSweep(const Sweep& sweep) {
    std::filesystem::create_directories(sweep.folder);
    fmt::print("{} points of seed {}, pictures of blocked views in {}\n", sweep.points, sweep.seed,
               sweep.folder.string());
    std::fflush(stdout);
    const auto talliesOf = [&](int part) { return sweep.folder / fmt::format(".tallies-{}", part); };
    // Processes, not threads: each game draws with a context of its own. Each process draws on a core of its
    // own, over which the software driver's own threads would only fight.
    setenv("LP_NUM_THREADS", "0", 0);
    std::vector<pid_t> children;
    for (int part = 0; part < sweep.jobs; ++part) {
        const pid_t child = fork();
        if (child == 0) {
            sweepPart(sweep, part, talliesOf(part));
            std::fflush(stdout);
            _exit(0);
        }
        children.push_back(child);
    }
    bool failed = false;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    drive::Tallies tallies{};
    for (int part = 0; part < sweep.jobs; ++part) {
        std::ifstream in(talliesOf(part));
        for (drive::Tally& each : tallies) {
            drive::Tally read;
            in >> read.points >> read.views >> read.blocked >> read.unseen >> read.firstPerson;
            add(each, read);
        }
        std::filesystem::remove(talliesOf(part));
    }
    printTallies(tallies);
    if (failed) fmt::print("a process failed: the figures are short\n");
    return failed ? 1 : 0;
}

int replayPoint(std::uint64_t seed, int number, const std::filesystem::path& folder) {
    const std::vector<drive::SweepPoint> points = pointsOf(number + 1, seed);
    if (std::ssize(points) <= number) return fmt::print("no such point\n"), 1;
    const drive::SweepPoint& point = points.back();
    fmt::print("point {} of seed {}: ({:.2f} {:.2f} {:.2f}) heading {:.0f}\n", number, seed, point.at.x,
               point.at.y, point.at.z, point.heading);
    if (!folder.empty()) std::filesystem::create_directories(folder);
    drive::Tallies tallies{};
    drive::sweepPoint(point,
                      {.seed = seed,
                       .shots = folder,
                       .onBadView = [&](const auto& bad) { printBad(bad, seed); },
                       .onRefusal = printRefusal},
                      tallies);
    printTallies(tallies);
    return 0;
}

int turnAt(char** argv, int argc) {
    const drive::Snare snare{{std::stof(argv[2]), std::stof(argv[3]), std::stof(argv[4])},
                             std::stof(argv[5])};
    const auto* named = std::ranges::find(PursuitNames, std::string_view(argv[6]));
    if (named == std::end(PursuitNames)) return fmt::print("there is no pursuit {}\n", argv[6]), 1;
    const Pursuit pursuit = Pursuits[named - std::begin(PursuitNames)];
    drive::Playthrough game({.seed = std::stoull(argv[7])});
    game.toCity();
    if (!drive::setUp(game, snare, pursuit)) return fmt::print("the pursuit cannot be set up there\n"), 1;
    const drive::Worst seen = drive::turnRound(game, pursuit, argc > 8 ? argv[8] : "");
    fmt::print("{:.1f} % too near{}\n", 100 * seen.share, seen.inside ? ", eye inside" : "");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "at" && argc >= 8) return turnAt(argv, argc);
    if (first == "point" && argc >= 4)
        return replayPoint(std::stoull(argv[2]), std::stoi(argv[3]), argc > 4 ? argv[4] : "");
    Sweep sweep;
    std::vector<std::string_view> words;
    for (int i = first == "sweep" ? 2 : 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--jobs" && i + 1 < argc)
            sweep.jobs = std::max(1, std::atoi(argv[++i]));
        else
            words.emplace_back(argv[i]);
    }
    if (words.size() > 0) sweep.points = std::atoi(words[0].data());
    if (words.size() > 1) sweep.seed = std::stoull(std::string(words[1]));
    sweep.folder = words.size() > 2 ? std::string(words[2]) : fmt::format("views-{}", sweep.seed);
    return runSweep(sweep);
}
