#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene.h"

namespace engine {

/// Plays one clip at a time. Switching it off, or hiding its object, stops the sound.
class AudioSource : public Component {
public:
    explicit AudioSource(Object& object, ClipRef clip = {});
    ~AudioSource() override;

    float volume = 1;
    /// Playback speed.
    float pitch = 1;
    bool loop = false;
    /// Starts its clip whenever the source becomes active.
    bool playsWhenActive = false;
    /// Above 0 the sound comes from the object, and fades out toward this many metres.
    float maxDistance = 0;

    const ClipRef& clip() const { return clip_; }
    /// Another clip stops the one that is playing.
    void setClip(ClipRef clip);
    /// From the beginning. Does nothing while the source is not active.
    void play();
    void play(ClipRef clip);
    void playIfSilent(const ClipRef& clip);
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// Seconds into the clip.
    float time() const { return time_; }
    /// Different for every `play` in the process, so that a mixer can tell a restart from a continuation, and
    /// a sound of this scene from one of the last.
    std::uint64_t playId() const { return playId_; }

    void start() override;
    void onActiveChanged(bool active) override;

private:
    friend class AudioWorld;

    ClipRef clip_;
    float time_ = 0;
    std::uint64_t playId_ = 0;
    bool playing_ = false;
};

/// A scene's sources and its ears. It keeps their time; an `AudioOutput` makes them heard.
class AudioWorld : public System {
public:
    explicit AudioWorld(Scene& scene) : clock_(scene.clock) {}

    /// Sounds are heard from here; from the origin if there is none.
    const Object* listener = nullptr;

    const std::vector<AudioSource*>& sources() const { return sources_; }
    void afterFrame(float dt) override;

private:
    friend class AudioSource;

    const Clock& clock_;
    std::vector<AudioSource*> sources_;
    double heardUntil_ = 0;
};

} // namespace engine
