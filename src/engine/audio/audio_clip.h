#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

namespace engine {

constexpr int SampleRate = 44100;

/// One playing of a clip, from its beginning. It may be read on any one thread.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    /// Fills `samples` with the next ones, in -1..1 with channels interleaved; silence after the end.
    virtual void read(std::span<float> samples) = 0;
    /// Passes over that many frames without making them.
    virtual void skip(int frames) = 0;
};

/// A sound. Its length is known without making it, so the game runs alike with and without a device.
struct AudioClip {
    std::string name;
    float seconds = 0;
    /// Only a clip of one channel can come from a place.
    int channels = 1;
    std::function<std::unique_ptr<SampleStream>()> open;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace engine
