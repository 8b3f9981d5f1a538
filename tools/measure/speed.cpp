// measure-speed: what a frame costs in a fight and in a busy street, at first-run settings, and how long
// the city takes to load and how much memory it keeps.

#include "drive/playthrough.h"

#include <chrono>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace {

thread_local long allocations = 0;

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The share of frames in which nothing is allocated.
double steadyShare(drive::Pilot& game, int frames) {
    int steady = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const long before = allocations;
        game.runFrame();
        steady += allocations == before;
    }
    return double(steady) / frames;
}

void report(drive::Pilot& game, std::string_view view) {
    const drive::FrameCosts costs = game.bench(240);
    fmt::print(
        "{:12} sim {:.2f} ms (p99 {:.2f})  draw {:.1f} ms  {:.0f} fps  {:.0f} calls  {:.0f} triangles  "
        "{:.1f} % of frames allocate nothing  {:.0f} MB\n",
        view, costs.simMs, costs.simP99Ms, costs.drawMs, 1000 / (costs.simMs + costs.drawMs), costs.drawCalls,
        costs.triangles, 100 * steadyShare(game, 300), residentMegabytes());
}

void timeLoading(drive::Pilot& game) {
    game.toTitle();
    game.picture();
    game.taps({"TelaIni.Single", "TelaIni.StartTeste"}, 0);
    const auto began = std::chrono::steady_clock::now();
    game.until([&] { return game.app().sceneId() == game::SceneId::Stage00; }, 1);
    game.picture();
    fmt::print("The city loads and is first drawn in {:.2f} s, with no art made beforehand.\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    game.wait(13);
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

int main() {
    drive::Playthrough game({.screenSize{1024, 600}});
    timeLoading(game);
    game.launch(30);
    report(game, "Fight");

    game.leaveForTitle();
    game.toCity();
    game.go({96, 10, 100});
    report(game, "Busy street");

    for (int visit = 0; visit < 20; ++visit) {
        game.leaveForTitle();
        game.picture();
        game.toCity();
        game.picture();
    }
    fmt::print("After 20 more returns to the title: {:.0f} MB\n", residentMegabytes());
}
