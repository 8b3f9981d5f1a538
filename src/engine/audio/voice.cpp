#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int BlockFrames = 2048;
constexpr float FadeSeconds = 0.04f;
/// A clip first heard this soon after its start is played whole, so that it keeps its attack.
constexpr float LateStartSeconds = 0.1f;
/// A sound nearer than this many metres surrounds the listener instead of jumping from ear to ear.
constexpr float SourceRadius = 2.5f;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * SampleRate));
}

} // namespace

Voice::Voice(const Cue& cue)
    : cue_(cue), stream_(cue.clip->open()), framesLeft_(framesIn(cue.clip->seconds)),
      joining_(cue.loop || cue.time > LateStartSeconds), block_(BlockFrames * cue.clip->channels) {
    if (cue.time > LateStartSeconds) {
        stream_->skip(framesIn(cue.time));
        framesLeft_ -= framesIn(cue.time);
    }
    alGenSources(1, &source_);
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    alSourcef(source_, AL_SOURCE_RADIUS, SourceRadius);
    for (const unsigned buffer : buffers_) queue(buffer);
    steer();
    alSourcePlay(source_);
}

Voice::~Voice() {
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::update(const Cue* cue, float dt) {
    if (cue) cue_ = *cue;
    fade_ = std::clamp(fade_ + (cue ? dt : -dt) / FadeSeconds, 0.0f, 1.0f);
    steer();
    topUp();
}

void Voice::steer() const {
    const Vec3 place = cue_.place.value_or(Vec3());
    alSourcef(source_, AL_GAIN, cue_.gain * fade_ * fade_);
    alSourcef(source_, AL_PITCH, std::max(cue_.pitch, 0.01f));
    // OpenAL's listener looks down -z.
    alSource3f(source_, AL_POSITION, place.x, place.y, -place.z);
}

void Voice::topUp() {
    ALint state = 0;
    ALint played = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queue(buffer);
    }
    // A source that ran dry has stopped by itself.
    if (state == AL_STOPPED) alSourcePlay(source_);
}

void Voice::queue(unsigned buffer) {
    readLooping(block_);
    if (std::exchange(joining_, false))
        for (std::size_t i = 0; i < block_.size(); ++i) block_[i] *= float(i) / float(block_.size());
    const ALenum format = cue_.clip->channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, block_.data(), static_cast<ALsizei>(std::span(block_).size_bytes()),
                 SampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void Voice::readLooping(std::span<float> samples) {
    const AudioClip& clip = *cue_.clip;
    while (cue_.loop && framesLeft_ * clip.channels < std::ssize(samples)) {
        const std::size_t rest = std::max(framesLeft_, 0) * clip.channels;
        stream_->read(samples.first(rest));
        samples = samples.subspan(rest);
        // Let go of the last playing first: a tune's synthesiser holds megabytes of instruments.
        stream_.reset();
        stream_ = clip.open();
        framesLeft_ = std::max(framesIn(clip.seconds), 1);
    }
    stream_->read(samples);
    framesLeft_ -= static_cast<int>(samples.size()) / clip.channels;
}

} // namespace engine
