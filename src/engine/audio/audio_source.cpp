#include "engine/audio/audio_source.h"

#include <atomic>

namespace engine {
namespace {

/// A voice can outlive the scene whose source started it, for as long as it takes to fade out, so a play is
/// numbered for the whole process: a count kept by each scene would give the first sound of the next scene
/// the number of a voice of the last one, which would then carry on with the wrong clip.
std::uint64_t nextPlayId() {
    static std::atomic<std::uint64_t> plays = 0;
    return ++plays;
}

} // namespace

AudioSource::AudioSource(Object& object, ClipRef clip) : Component(object), clip_(std::move(clip)) {
    scene().system<AudioWorld>().sources_.push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(scene().system<AudioWorld>().sources_, this);
}

void AudioSource::setClip(ClipRef clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    stop();
}

void AudioSource::play() {
    if (!active() || !clip_) return;
    playing_ = true;
    time_ = 0;
    playId_ = nextPlayId();
}

void AudioSource::play(ClipRef clip) {
    setClip(std::move(clip));
    play();
}

void AudioSource::playIfSilent(const ClipRef& clip) {
    if (!playing_) play(clip);
}

void AudioSource::start() {
    if (playsWhenActive) playIfSilent(clip_);
}

void AudioSource::onActiveChanged(bool active) {
    if (!active)
        stop();
    else if (playsWhenActive)
        play();
}

void AudioWorld::afterFrame(float) {
    // Sound does not slow down with the game.
    const auto elapsed = static_cast<float>(clock_.realNow() - std::exchange(heardUntil_, clock_.realNow()));
    for (AudioSource* source : sources_) {
        if (!source->playing_) continue;
        source->time_ += elapsed * source->pitch;
        if (source->time_ < source->clip_->seconds) continue;
        source->playing_ = source->loop;
        source->time_ = std::fmod(source->time_, source->clip_->seconds);
    }
}

} // namespace engine
