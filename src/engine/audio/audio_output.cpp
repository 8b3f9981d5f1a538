/*
 * Turns the playing sources into cues and feeds them to a mixer, either on a thread that drives
 * the speakers or on demand for a recording. `follow` replaces the shared list of cues under the
 * mutex, and the speaker thread copies it, so the lock is not held while voices are updated.
 * Stopping a sound takes no message: the mixer fades a voice whose cue is gone.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/platform/sound_notices.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// Voices are steered and topped up once in this many frames of sound.
constexpr int UpdateFrames = 220;
// About 5 ms: 220 / 44100.
constexpr float UpdateSeconds = float(UpdateFrames) / SampleRate;
constexpr float Inaudible = 0.0005f;

/// 1 close to a source, falling ever more gently to 0 at `maxDistance`.
float falloff(float distance, float maxDistance) {
    constexpr float FullWithin = 0.1f;
    // With a `maxDistance` of 50, the gain is 1 up to 5 m, 0.25 at 27.5 m and 0 from 50 m. The
    // caller makes sure that `maxDistance` is above 0.
    const float nearness = std::clamp((1 - distance / maxDistance) / (1 - FullWithin), 0.0f, 1.0f);
    return nearness * nearness;
}

Cue cueOf(const AudioSource& source, const Pose& ears, float masterVolume) {
    Cue cue{.playId = source.playId(),
            .clip = source.clip(),
            .time = source.time(),
            .gain = std::clamp(source.volume, 0.0f, 1.0f) * masterVolume,
            .pitch = source.pitch,
            .loop = source.loop};
    if (source.maxDistance > 0) {
        cue.place = glm::inverse(ears.rotation) * (source.object().position() - ears.position);
        cue.gain *= falloff(glm::length(*cue.place), source.maxDistance);
    }
    return cue;
}

template <class Number>
void writeLittleEndian(std::ostream& out, Number number) {
    // The lowest byte goes first whatever the machine's own order, and the type of the number sets
    // the width of the field.
    for (std::size_t byte = 0; byte < sizeof number; ++byte) out.put(static_cast<char>(number >> 8 * byte));
}

} // namespace

/// The game's thread only leaves cues here. Opening the speakers and making samples happen on a thread of
/// their own, so neither can hold up a frame.
struct AudioOutput::Device {
    std::mutex mutex;
    std::vector<Cue> cues;
    std::optional<Mixer> recorder;
    // Declared last so that it is destroyed first: its destructor asks the thread to stop and
    // joins it while the mutex and cues still exist.
    std::jthread streamer;

    void stream(const std::stop_token& stop) {
        // Made on this thread because the mixer makes its OpenAL context current only for the
        // thread that constructs it.
        Mixer speakers(Mixer::Kind::Speakers);
        if (!speakers.open()) return log::warning("No sound device: the game runs silent.");
        std::vector<Cue> latest;
        while (!stop.stop_requested()) {
            {
                const std::lock_guard lock(mutex);
                latest = cues;
            }
            speakers.update(latest, UpdateSeconds);
            std::this_thread::sleep_for(std::chrono::duration<float>(UpdateSeconds));
        }
    }
};

AudioOutput::AudioOutput(Target target) : device_(std::make_unique<Device>()) {
    muteSoundNotices();
    if (target == Target::Recording)
        device_->recorder.emplace(Mixer::Kind::Loopback);
    else
        device_->streamer =
            std::jthread([device = device_.get()](const std::stop_token& stop) { device->stream(stop); });
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::follow(const AudioWorld& world, float masterVolume) {
    const Pose ears = world.listener ? world.listener->pose() : Pose{};
    const std::lock_guard lock(device_->mutex);
    device_->cues.clear();
    for (const AudioSource* source : world.sources()) {
        if (!source->playing() || !source->clip()->name.starts_with(solo)) continue;
        Cue cue = cueOf(*source, ears, masterVolume);
        // Sources too faint to hear take up no voice. One that comes back into range joins at its
        // current time, which the cue carries.
        if (cue.gain > Inaudible) device_->cues.push_back(std::move(cue));
    }
}

void AudioOutput::releaseAll() {
    // Only empties the list; the fading happens in the mixer's later updates.
    const std::lock_guard lock(device_->mutex);
    device_->cues.clear();
}

void AudioOutput::record(int frames, std::vector<std::int16_t>& samples) {
    // Works in the same short blocks as the speakers, so 500 frames are made as 220, 220 and 60.
    // No lock is needed, as a recording has no streaming thread.
    for (; frames > 0 && device_->recorder; frames -= UpdateFrames) {
        const std::size_t count = std::min(frames, UpdateFrames);
        device_->recorder->update(device_->cues, float(count) / SampleRate);
        samples.resize(samples.size() + 2 * count);
        device_->recorder->render(std::span(samples).last(2 * count));
    }
}

bool writeWav(std::span<const std::int16_t> samples, const std::filesystem::path& file) {
    // The integer types matter, since they set the field widths in the header. The 36 counts what
    // follows the RIFF size field, up to the samples: one second of stereo has 176400 data bytes
    // and a RIFF size of 176436.
    constexpr std::uint32_t HeaderBytes = 36, FormatBytes = 16, Rate = SampleRate;
    constexpr std::uint16_t WholeNumbers = 1, Channels = 2, FrameBytes = 4, SampleBits = 16;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size_bytes());

    std::ofstream out(file, std::ios::binary);
    const auto write = [&](const char* chunk, auto... numbers) {
        out << chunk;
        (writeLittleEndian(out, numbers), ...);
    };
    write("RIFF", HeaderBytes + dataBytes);
    write("WAVEfmt ", FormatBytes, WholeNumbers, Channels, Rate, Rate * FrameBytes, FrameBytes, SampleBits);
    write("data", dataBytes);
    for (const std::int16_t sample : samples) writeLittleEndian(out, sample);
    // Flushing first lets a failure in the last buffered bytes show in the result, as a failed
    // opening does.
    return out.flush().good();
}

} // namespace engine
