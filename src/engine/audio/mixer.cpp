#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t MostVoices = 48;

/// Leaves room for the many sounds of a crash, so that the limiter is only a last resort.
constexpr float Headroom = 0.75f;

// clang-format off
constexpr ALCint SpeakerSettings[] = {
    ALC_FREQUENCY, SampleRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_MAX_AUXILIARY_SENDS, 0,
    0};
constexpr ALCint LoopbackSettings[] = {
    ALC_FREQUENCY, SampleRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
    ALC_MAX_AUXILIARY_SENDS, 0,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
    0};
// clang-format on

} // namespace

Mixer::Mixer(Kind kind) {
    const bool speakers = kind == Kind::Speakers;
    device_ = speakers ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
    if (device_) context_ = alcCreateContext(device_, speakers ? SpeakerSettings : LoopbackSettings);
    if (!context_) return;
    alcSetThreadContext(context_);
    alListenerf(AL_GAIN, Headroom);
}

Mixer::~Mixer() {
    voices_.clear();
    alcSetThreadContext(nullptr);
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
}

void Mixer::update(std::span<const Cue> cues, float dt) {
    if (!open()) return;
    // Voices that faded out in the last update have been mixed down to silence by now.
    voices_.remove_if([](const Voice& voice) { return voice.fadedOut(); });
    for (Voice& voice : voices_) {
        const auto cue = std::ranges::find(cues, voice.playId(), &Cue::playId);
        voice.update(cue == cues.end() ? nullptr : &*cue, dt);
    }
    for (const Cue& cue : cues) {
        const bool voiced = std::ranges::find(voices_, cue.playId, &Voice::playId) != voices_.end();
        if (!voiced && voices_.size() < MostVoices) voices_.emplace_back(cue);
    }
}

void Mixer::render(std::span<std::int16_t> samples) {
    if (open()) alcRenderSamplesSOFT(device_, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace engine
