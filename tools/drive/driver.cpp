/*
 * Advances the game one fixed step at a time and turns its frames into pictures, sound and
 * timings. Waiting, listening and benchmarking all go through `runFrame`, so the frame count and a
 * running recording keep pace with the game. Drawing is a step of its own that ends by waiting for
 * the GPU, so a timing or a capture covers finished work.
 */
#include "drive/driver.h"

#include <chrono>
#include <numeric>
#include <utility>

namespace drive {
namespace {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

long framesIn(float seconds, float frameSeconds) {
    // A hundredth of a frame comes off before rounding up, so that float noise adds no frame:
    // 30.001 gives 30, while 30.6 gives 31.
    return std::lround(std::ceil(seconds / frameSeconds - 0.01f));
}

} // namespace

// `fields_` is built from `state()`, which goes through `app_`, so `app_` must stay declared
// before it.
Driver::Driver(const Options& options, art::Library& library)
    : app_(options.app, library), frameSeconds_(1 / options.framesPerSecond),
      fields_(game::fieldsOf(state())) {
    app_.onLeavingScene = [this] {
        if (recording_) recording_->output.releaseAll();
    };
}

void Driver::runFrame() {
    app_.runFrame(frameSeconds_);
    // The hook runs before the count goes up, so `secondsPlayed` read inside it leaves this frame
    // out.
    if (afterEachFrame) afterEachFrame();
    ++framesRun_;
    if (recording_) recordFrame();
}

void Driver::wait(float seconds) {
    for (long frames = framesIn(seconds, frameSeconds_); frames > 0 && !app_.game().quit; --frames)
        runFrame();
}

app::Screen& Driver::screen() {
    if (!screen_) screen_ = std::make_unique<app::Screen>(scene().screenSize, Window::Kind::OffScreen);
    return *screen_;
}

DrawStats Driver::draw() {
    const DrawStats stats = screen().draw(app_);
    screen().drawer.finish();
    return stats;
}

Bitmap Driver::picture() {
    draw();
    return screen().drawer.capture();
}

void Driver::shot(const std::filesystem::path& file) {
    if (!writePng(picture(), file)) throw Refusal("cannot write " + file.string());
}

std::vector<std::int16_t> Driver::listen(float seconds) {
    return listenTo([&] { wait(seconds); });
}

std::vector<std::int16_t> Driver::listenTo(const std::function<void()>& action, std::string_view solo) {
    recording_ = std::make_unique<Recording>();
    recording_->output.solo = solo;
    action();
    return std::move(std::exchange(recording_, {})->samples);
}

void Driver::recordFrame() {
    auto& [output, samples, frames] = *recording_;
    output.follow(scene().system<AudioWorld>(), app_.game().masterVolume);
    // Counted from the start of the recording, so that rounding does not add up: at 1000 samples a
    // second and 60 frames, the first three frames get 17, 16 and 17. Stereo takes two values a
    // sample, hence the half.
    const long due = std::lround(double(++frames) * frameSeconds_ * SampleRate);
    output.record(static_cast<int>(due - std::ssize(samples) / 2), samples);
}

FrameCosts Driver::bench(int frames) {
    picture(); // Uploads what is in view, which a running game has long done.
    FrameCosts costs;
    std::vector<double> simulation;
    for (int frame = 0; frame < frames; ++frame) {
        simulation.push_back(millisecondsOf([this] { runFrame(); }));
        DrawStats stats;
        const double drawing = millisecondsOf([&] { stats = draw(); });
        costs.drawMs += drawing / frames;
        costs.drawCalls += double(stats.drawCalls) / frames;
        costs.triangles += double(stats.triangles) / frames;
    }
    std::ranges::sort(simulation);
    costs.simMs = std::reduce(simulation.begin(), simulation.end()) / frames;
    // Index into the sorted times: 98 for 100 frames, 0 for one.
    costs.simP99Ms = simulation[(simulation.size() * 99 - 1) / 100];
    return costs;
}

} // namespace drive
