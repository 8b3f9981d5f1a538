#pragma once

#include "engine/audio/voice.h"

#include <AL/alc.h>
#include <list>

namespace engine {

/// An OpenAL device with a limiter on its output, and the voices that play on it. For one thread.
class Mixer {
public:
    enum class Kind { Speakers, Loopback };

    explicit Mixer(Kind kind);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    bool open() const { return context_ != nullptr; }
    /// Gives every cue a voice, and fades out the voices that have lost theirs.
    void update(std::span<const Cue> cues, float dt);
    /// The loopback device's next stereo frames.
    void render(std::span<std::int16_t> samples);

private:
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::list<Voice> voices_;
};

} // namespace engine
