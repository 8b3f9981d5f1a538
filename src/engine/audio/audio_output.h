#pragma once

#include "engine/audio/audio_source.h"

#include <filesystem>

namespace engine {

/// Makes a scene's sources heard. It only follows them: nothing in the game depends on it.
class AudioOutput {
public:
    enum class Target {
        /// The device's sound. Where there is none, that is logged and nothing is heard.
        Speakers,
        /// Nothing is heard; the mix is taken with `record`.
        Recording,
    };

    explicit AudioOutput(Target target);
    ~AudioOutput();

    /// Only the clips whose names begin with this are heard.
    std::string solo;

    /// Once a frame: starts, steers and stops voices. A source that is already playing joins in midway.
    void follow(const AudioWorld& world, float masterVolume);
    /// Fades out all voices, before the scene that they follow goes away.
    void releaseAll();
    /// Appends the next `frames` stereo frames of the mix.
    void record(int frames, std::vector<std::int16_t>& samples);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

/// Writes stereo samples. False if the file could not be written.
[[nodiscard]] bool writeWav(std::span<const std::int16_t> samples, const std::filesystem::path& file);

} // namespace engine
