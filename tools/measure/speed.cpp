// measure-speed: what a frame costs in a fight and in a busy street at first-run settings, on eight cores,
// how long loading takes, whether any frame is held up, and how much memory the game keeps. Close other
// programs first.

#include "drive/monkey.h"
#include "drive/tour.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/scenes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <sched.h>
#include <unistd.h>

namespace {

using namespace game;
using WallClock = std::chrono::steady_clock;

constexpr IVec2 ScreenSize{1024, 600};
constexpr int BenchFrames = 300;
/// The machine that the figures are promised for. The software driver draws with a thread for each core it
/// may use.
constexpr int TargetCores = 8;

thread_local long allocations = 0;

double secondsSince(WallClock::time_point began) {
    return std::chrono::duration<double>(WallClock::now() - began).count();
}

/// What this thread has worked, which other programs do not add to.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// With the picture drawn and the sound playing.
double residentMegabytes(drive::Pilot& game) {
    game.draw();
    AudioOutput audio(AudioOutput::Target::Recording);
    std::vector<std::int16_t> samples;
    audio.follow(game.scene().system<AudioWorld>(), 1);
    audio.record(SampleRate / 10, samples);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

bool inView(const Object& object) {
    const auto* renderer = object.find<MeshRenderer>();
    return (renderer && renderer->visible()) ||
           std::ranges::any_of(object.children(), [](const Object* below) { return inView(*below); });
}

/// Of the objects named from `kind` and 01 to `kind` and `count`.
int countInView(drive::Pilot& game, std::string_view kind, int count) {
    int seen = 0;
    for (int number = 1; number <= count; ++number)
        seen += inView(game.object(fmt::format("{}{:02}", kind, number)));
    return seen;
}

int rivalsUp(drive::Pilot& game) {
    int up = 0;
    for (int number = 1; number <= RivalCount; ++number)
        up += game.state().rig(rigNumbered(number)).pip.relo == KiteState::OnLine;
    return up;
}

std::string bustle(drive::Pilot& game) {
    return fmt::format("{} rivals up, {} cars and {} pedestrians in view", rivalsUp(game),
                       countInView(game, "Car", 4), countInView(game, "Pedestre", 12));
}

/// The share of frames in which nothing is allocated.
double steadyShare(drive::Pilot& game) {
    int steady = 0;
    for (int frame = 0; frame < BenchFrames; ++frame) {
        const long before = allocations;
        game.runFrame();
        steady += allocations == before;
    }
    return double(steady) / BenchFrames;
}

void report(drive::Pilot& game, std::string_view view) {
    const std::string before = bustle(game);
    const drive::FrameCosts costs = game.bench(BenchFrames);
    fmt::print("{}: from {}, to {}\n", view, before, bustle(game));
    fmt::print(
        "  simulation {:.2f} ms, {:.2f} ms at the 99th percentile; {:.1f} % of frames allocate nothing\n",
        costs.simMs, costs.simP99Ms, 100 * steadyShare(game));
    fmt::print("  drawing {:.1f} ms, {:.0f} calls, {:.0f} triangles; {:.0f} frames a second; {:.0f} MB\n",
               costs.drawMs, costs.drawCalls, costs.triangles, 1000 / (costs.simMs + costs.drawMs),
               residentMegabytes(game));
}

/// Keeps this process, and so the driver, to the first few cores that it may use. Returns how many it has.
int keepToCores(int most) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Unable to tell, it keeps to nothing and uses every core.
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    cpu_set_t kept;
    CPU_ZERO(&kept);
    int count = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && count < most; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &kept), ++count;
    return sched_setaffinity(0, sizeof kept, &kept) == 0 ? count : CPU_COUNT(&allowed);
}

void timeCityLoading(drive::Pilot& game) {
    game.toTitle();
    game.draw();
    game.taps({"TelaIni.Single", "TelaIni.StartTeste"}, 0);
    const auto began = WallClock::now();
    game.until([&] { return game.app().sceneId() == SceneId::Stage00; }, 1);
    game.draw();
    fmt::print("The city is loaded and drawn in {:.2f} s\n", secondsSince(began));
    game.wait(13);
}

void measureFight(drive::Pilot& game) {
    game.launch(30);
    game.until([&] { return rivalsUp(game) == RivalCount; }, 120);
    report(game, "Fight");
}

void measureStreet(drive::Pilot& game) {
    constexpr Vec3 Pavement{102.5f, 10, 60};
    game.leaveForTitle();
    game.toCity();
    game.go(Pavement);
    game.until([&] { return countInView(game, "Car", 4) >= 2 && countInView(game, "Pedestre", 12) >= 3; },
               300);
    report(game, "Busy street");
}

void measureMemory(drive::Pilot& game) {
    fmt::print("Resident after every fifth return to the title:");
    for (int visit = 1; visit <= 20; ++visit) {
        game.leaveForTitle();
        game.draw();
        game.toCity();
        game.draw();
        if (visit % 5 == 0) fmt::print(" {:.0f} MB", residentMegabytes(game));
    }

    fmt::print("\nResident after every ten minutes of random play:");
    drive::Monkey monkey(game, 1);
    monkey.keepsGraphics = true;
    for (int seconds = 10; seconds <= 3600; seconds += 10) {
        monkey.play(10);
        game.draw();
        if (seconds % 600 == 0) fmt::print(" {:.0f} MB", residentMegabytes(game));
    }
    fmt::print("\n");
}

/// Draws a tour, twelve times for each second of play. The GPU's work is left out: making art, uploading and
/// compiling are done on the game's thread, and so stand out.
void findHeldFrames(art::Library& library) {
    constexpr int FramesPerDrawing = 5;
    drive::Tour tour({.seed = drive::Tour::Seed, .screenSize = ScreenSize, .library = &library});
    std::vector<std::pair<double, std::string>> frames;
    std::string lastSight = "start";
    int scenesLoaded = 0;
    double began = threadMilliseconds();
    tour.atSight = [&](std::string_view name) { lastSight = name; };
    tour.afterEachFrame = [&] {
        if (tour.scene().clock.frame() % FramesPerDrawing != 0) return;
        tour.draw();
        if (std::exchange(scenesLoaded, tour.app().scenesLoaded()) == tour.app().scenesLoaded())
            frames.emplace_back(threadMilliseconds() - began, lastSight);
        began = threadMilliseconds();
    };
    tour.play(Language::English);
    std::ranges::sort(frames);
    fmt::print(
        "The game's thread in {} drawn frames of a tour, loading aside: median {:.1f} ms, 99th percentile "
        "{:.1f} ms, worst {:.1f} ms (after \"{}\")\n",
        frames.size(), frames[frames.size() / 2].first, frames[frames.size() * 99 / 100].first,
        frames.back().first, frames.back().second);
}

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main() try {
    const auto began = WallClock::now();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (double load = 0; getloadavg(&load, 1) == 1) fmt::print("The machine's load is {:.1f}\n", load);
    // Before the driver starts, so that it sizes its threads to the cores that are left.
    fmt::print("Measured on {} of the machine's {} cores\n", keepToCores(TargetCores),
               sysconf(_SC_NPROCESSORS_ONLN));
    art::Library library(scenes::ArtWorkers);
    {
        drive::Playthrough game({.screenSize = ScreenSize, .library = &library});
        game.draw();
        fmt::print("The first frame is drawn in {:.2f} s\n", secondsSince(began));
        scenes::prepareArt(library);
        timeCityLoading(game);
        measureFight(game);
        measureStreet(game);
        measureMemory(game);
    }
    findHeldFrames(library);
} catch (const std::exception& error) {
    fmt::print("\nThe measuring stopped: {}\n", error.what());
    return EXIT_FAILURE;
}
