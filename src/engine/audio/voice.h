#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

/// How one playing source should sound now: a copy that can go to another thread.
struct Cue {
    std::uint64_t playId = 0;
    ClipRef clip;
    /// Seconds into the clip.
    float time = 0;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// In the listener's frame; none for a sound that comes from everywhere.
    std::optional<Vec3> place;
};

/// Streams one playing of a clip through an OpenAL source of the current context.
class Voice {
public:
    explicit Voice(const Cue& cue);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    std::uint64_t playId() const { return cue_.playId; }
    /// Follows `cue`, or fades out without one, and tops up the queue.
    void update(const Cue* cue, float dt);
    bool fadedOut() const { return fade_ <= 0; }

private:
    void steer() const;
    void topUp();
    void queue(unsigned buffer);
    void readLooping(std::span<float> samples);

    Cue cue_;
    std::unique_ptr<SampleStream> stream_;
    int framesLeft_ = 0;
    /// A voice that joins midway swells in over its first block.
    bool joining_ = false;
    float fade_ = 1;
    unsigned source_ = 0;
    /// A quarter of a second is queued, enough to ride out the making of another voice's clip.
    std::array<unsigned, 6> buffers_{};
    std::vector<float> block_;
};

} // namespace engine
