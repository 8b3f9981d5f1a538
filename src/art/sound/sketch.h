#pragma once

#include "art/common/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"

#include <array>

namespace art {

/// One of the sine waves that make up a timbre.
struct Partial {
    float ratio;
    float level;
    /// How much faster than the whole tone it dies away.
    float damping = 0;
};
using Timbre = std::span<const Partial>;

namespace timbre {
constexpr Partial Marimba[] = {{1, 1}, {3.93f, 0.35f, 7}, {9.2f, 0.12f, 18}};
constexpr Partial Bell[] = {{1, 1}, {2.01f, 0.4f, 1.5f}, {2.76f, 0.3f, 3}, {5.4f, 0.15f, 6}};
constexpr Partial Metal[] = {{1, 1}, {1.47f, 0.8f, 1}, {2.09f, 0.7f, 2}, {2.56f, 0.5f, 2}, {3.71f, 0.4f, 4}};
constexpr Partial Pluck[] = {{1, 1}, {2, 0.6f, 2}, {3, 0.45f, 4}, {4, 0.25f, 6}, {5, 0.2f, 8}, {7, 0.1f, 12}};
constexpr Partial Drum[] = {{1, 1}, {1.59f, 0.45f, 4}, {2.3f, 0.25f, 7}, {3.2f, 0.15f, 10}};
constexpr Partial Reed[] = {{1, 0.6f},  {2, 1},    {3, 0.7f},  {4, 0.5f},
                            {5, 0.55f}, {6, 0.4f}, {7, 0.25f}, {8, 0.12f}};
constexpr Partial Whistle[] = {{1, 1}, {2, 0.12f}, {3, 0.04f}};
} // namespace timbre

/// The course of a layer's loudness: up in `attack`, level for `hold`, then down to nothing. In seconds.
struct Envelope {
    float at = 0;
    float seconds = 0.1f;
    float level = 1;
    float attack = 0.002f;
    float hold = 0;
};

/// A frequency that glides from one value to another, in hertz.
struct Glide {
    Glide(float steady) : from(steady), to(steady) {}
    Glide(float from, float to) : from(from), to(to) {}

    float from, to;
};

/// A swing that repeats a whole number of times in a loop.
struct Wobble {
    int cycles = 0;
    /// As a fraction of the loudness and of the frequency.
    float level = 0;
    float pitch = 0;
};

/// A sound of one channel, built up in layers. In a loop, what runs over the end comes in at the beginning.
class Sketch {
public:
    Sketch(float seconds, bool loop, std::uint64_t seed);

    Random random;

    void tone(Timbre timbre, Glide pitch, Envelope envelope, Wobble wobble = {});
    /// Noise in a band; the greater the `sharpness`, the narrower.
    void noise(Glide centre, float sharpness, Envelope envelope);
    /// Many tiny bursts of noise at random times and pitches, which thin out as the envelope falls.
    void crackle(int count, Glide range, Envelope envelope);
    /// A tone or a band of noise all through a loop.
    void drone(Timbre timbre, float pitch, float level, Wobble wobble = {});
    void bed(float centre, float sharpness, float level, Wobble wobble = {});

    /// Rounds off the peaks of what is there, which thickens it.
    void saturate(float drive);
    /// Adds the reflections of nearby walls.
    void echo(float level);

    /// The samples, with their highest at `peak`.
    std::vector<float> finish(float peak) &&;

private:
    void add(int frame, float value);
    float swing(const Wobble& wobble, int frame) const;
    void normalise(float peak);

    std::vector<float> samples_;
    bool loop_;
};

/// What a clip is, apart from its layers.
struct Blank {
    std::string name;
    float seconds;
    float peak;
    bool loop = false;
};

/// A clip that `draw` makes on a worker or, failing that, when it is first heard.
ClipRef sketchClip(Library& library, const Blank& blank, std::function<void(Sketch&)> draw);

/// `N` clips, each drawn with its index and its own random numbers.
template <std::size_t N>
std::array<ClipRef, N> sketchClips(Library& library, const Blank& blank, void (*draw)(Sketch&, int)) {
    std::array<ClipRef, N> clips;
    for (int i = 0; i < int{N}; ++i) {
        Blank numbered = blank;
        numbered.name += std::to_string(i + 1);
        clips[i] = sketchClip(library, numbered, [draw, i](Sketch& sketch) { draw(sketch, i); });
    }
    return clips;
}

} // namespace art
