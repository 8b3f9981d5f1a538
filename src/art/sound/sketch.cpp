/*
 * Draws sounds into one mono buffer out of sine partials and filtered noise, and offers them as
 * clips. The drawing methods of `Sketch` add layers to `samples_`, while `saturate` and `echo`
 * work on what is there already, so their place among the layers matters. In a looping sketch,
 * what runs over the end comes in again at the beginning. `finish` sets the peak and gives the
 * buffer away. `sketchClip` wraps all this in a lazy value, packs the result into 16 bits and lets
 * every stream of the clip read the same samples.
 */
#include "art/sound/sketch.h"

#include "engine/base/lazy.h"
#include "engine/math/math.h"

#include <algorithm>

namespace art {
namespace {

// Partials that reach this are left out and filter centres are held to it, since a partial above
// half the sample rate would fold back as a false lower pitch.
constexpr float HighestPitch = 16000;

int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * SampleRate));
}

// Whole turns are removed in double precision, before the narrowing to float, so a long sound
// keeps its pitch. The floor also brings negative turns into 0..1, which the run-up in `bed`
// needs.
float sine(double turns) {
    return std::sin(2 * Pi * static_cast<float>(turns - std::floor(turns)));
}

// Rises smoothly over the attack, holds, then falls as a cube to nothing at `seconds`: halfway
// through the fall an eighth of the level is left. With no attack the first branch is never taken.
float levelAt(const Envelope& envelope, float time) {
    if (time < envelope.attack) return envelope.level * glm::smoothstep(0.0f, envelope.attack, time);
    const float fallsAt = envelope.attack + envelope.hold;
    const float left = 1 - std::clamp((time - fallsAt) / (envelope.seconds - fallsAt), 0.0f, 1.0f);
    return envelope.level * left * left * left;
}

// Glides by equal ratios, as the ear hears pitch: from 400 to 100 the midpoint is 200.
float pitchAt(Glide glide, float progress) {
    return glide.from == glide.to ? glide.from : glide.from * std::pow(glide.to / glide.from, progress);
}

/// A state-variable filter that lets through about the same power of white noise whatever its band.
class BandPass {
public:
    // The two fields carry the filter's state from sample to sample, so each layer of noise needs
    // its own filter and must feed it in order. Centre and sharpness must be above 0, as both end
    // up in divisors.
    float filter(float input, float centre, float sharpness) {
        const float g = std::tan(Pi * std::min(centre, HighestPitch) / SampleRate);
        const float band = (first_ + g * (input - second_)) / (1 + g * (g + 1 / sharpness));
        first_ = 2 * band - first_;
        second_ += 2 * g * band;
        // The raw band's power grows with `g * sharpness`, so its amplitude is divided by the root
        // of that.
        return band * 0.5f / std::sqrt(g * sharpness);
    }

private:
    float first_ = 0, second_ = 0;
};

/// Kept in 16 bits, as the loudspeakers will get them.
using Samples = Lazy<std::vector<std::int16_t>>;
constexpr float FullScale = 32767;

// Samples must lie within -1..1 to fit in 16 bits; the peak passed to `finish` sees to that.
std::vector<std::int16_t> packed(const std::vector<float>& samples) {
    std::vector<std::int16_t> result(samples.size());
    std::ranges::transform(samples, result.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(sample * FullScale));
    });
    return result;
}

// Each stream has its own position in the shared samples. `owner_` keeps them alive for the view
// in `rest_`, and is declared first because `rest_` is initialised through it.
class SketchStream : public SampleStream {
public:
    explicit SketchStream(std::shared_ptr<const Samples> samples)
        : owner_(std::move(samples)), rest_(owner_->get()) {}

    void read(std::span<float> samples) override {
        const auto taken = rest_.first(std::min(samples.size(), rest_.size()));
        const auto unpacked = [](std::int16_t sample) { return float(sample) / FullScale; };
        // Whatever the remaining samples don't cover is silence: with 5 left and 8 wanted, 3 are
        // zeros.
        std::fill(std::ranges::transform(taken, samples.begin(), unpacked).out, samples.end(), 0.0f);
        rest_ = rest_.subspan(taken.size());
    }
    void skip(int frames) override { rest_ = rest_.subspan(std::min<std::size_t>(frames, rest_.size())); }

private:
    std::shared_ptr<const Samples> owner_;
    std::span<const std::int16_t> rest_;
};

/// The same for a name on every platform, which `std::hash` is not.
std::uint64_t seedOf(std::string_view name) {
    std::uint64_t seed = 0;
    // Overflow wraps, as it does for unsigned numbers. "ab" gives 97 * 131 + 98 = 12805. The seed
    // fixes the noise, so renaming a sound changes it.
    for (const char letter : name) seed = seed * 131 + letter;
    return seed;
}

} // namespace

Sketch::Sketch(float seconds, bool loop, std::uint64_t seed)
    : random(seed), samples_(framesIn(seconds)), loop_(loop) {}

void Sketch::tone(Timbre timbre, Glide pitch, Envelope envelope, Wobble wobble) {
    const int first = framesIn(envelope.at), count = framesIn(envelope.seconds);
    double turns = 0;
    for (int i = 0; i < count; ++i) {
        const float progress = float(i) / float(count), sway = swing(wobble, i);
        const float hertz = pitchAt(pitch, progress) * (1 + wobble.pitch * sway);
        // Adding up the phase keeps the wave continuous while the pitch moves. The turns are not
        // wrapped here, because a partial with a fractional ratio would jump.
        turns += hertz / SampleRate;
        float sum = 0;
        for (const Partial& partial : timbre)
            if (hertz * partial.ratio < HighestPitch)
                sum += partial.level * std::exp(-partial.damping * progress) * sine(turns * partial.ratio);
        add(first + i, sum * levelAt(envelope, float(i) / SampleRate) * (1 + wobble.level * sway));
    }
}

void Sketch::noise(Glide centre, float sharpness, Envelope envelope) {
    const int first = framesIn(envelope.at), count = framesIn(envelope.seconds);
    BandPass band;
    for (int i = 0; i < count; ++i) {
        const float value =
            band.filter(random.real(-1, 1), pitchAt(centre, float(i) / float(count)), sharpness);
        add(first + i, value * levelAt(envelope, float(i) / SampleRate));
    }
}

// Scatters short grains of noise, each as loud as the envelope is at its moment. Every random draw
// has its own place in the sequence, so reordering these lines changes the sound for a given seed.
void Sketch::crackle(int count, Glide range, Envelope envelope) {
    for (int i = 0; i < count; ++i) {
        const float time = random.real(0, envelope.seconds);
        const float centre = pitchAt(range, random.real(0, 1));
        const float level = levelAt(envelope, time) * random.real(0.3f, 1);
        noise(centre, 3, {envelope.at + time, random.real(0.006f, 0.022f), level, 0.0006f});
    }
}

void Sketch::drone(Timbre timbre, float pitch, float level, Wobble wobble) {
    const int count = static_cast<int>(samples_.size());
    // Only a whole number of cycles joins its own beginning.
    const double step = std::round(pitch * float(count) / SampleRate) / count;
    double turns = 0;
    for (int i = 0; i < count; ++i) {
        const float sway = swing(wobble, i);
        turns += step * (1 + wobble.pitch * sway);
        for (const Partial& partial : timbre)
            samples_[i] += level * (1 + wobble.level * sway) * partial.level * sine(turns * partial.ratio);
    }
}

// The noise is made in advance because the run-up must hear the very samples that end the loop.
// The clip needs at least `RunUp` frames, or the index into them would start below zero.
void Sketch::bed(float centre, float sharpness, float level, Wobble wobble) {
    constexpr int RunUp = 4000;
    const int count = static_cast<int>(samples_.size());
    std::vector<float> white(count);
    for (float& sample : white) sample = random.real(-1, 1);
    // The filter runs over the loop's end first, and so enters its beginning as it will when looping.
    BandPass band;
    for (int i = -RunUp; i < count; ++i) {
        const float sway = swing(wobble, i);
        const float value =
            band.filter(white[(i + count) % count], centre * (1 + wobble.pitch * sway), sharpness);
        if (i >= 0) samples_[i] += value * level * (1 + wobble.level * sway);
    }
}

// Scaling the peak to `drive` first makes the distortion independent of how loud the layers were.
// A drive of 2 bends the peak to about 0.96. Layers added later stay unbent.
void Sketch::saturate(float drive) {
    normalise(drive);
    for (float& sample : samples_) sample = std::tanh(sample);
}

void Sketch::echo(float level) {
    // The copy keeps the echoes from being echoed in turn.
    const std::vector<float> dry = samples_;
    for (const float delay : {0.031f, 0.053f, 0.089f, 0.137f, 0.191f}) {
        const int frames = framesIn(delay);
        float muffled = 0;
        for (int i = 0; i < std::ssize(dry); ++i) {
            muffled += 0.35f * (dry[i] - muffled);
            add(i + frames, muffled * level);
        }
        // Each echo is weaker and inverted: a level of 0.5 goes on to -0.34, 0.23, -0.16 and 0.11.
        level *= -0.68f;
    }
}

std::vector<float> Sketch::finish(float peak) && {
    // A loop must not fade, or its seam would be heard. Other sounds come down to exactly 0 on the
    // last sample, and need at least as many samples as the fade has.
    const int fade = loop_ ? 0 : framesIn(0.02f);
    for (int i = 0; i < fade; ++i) samples_[samples_.size() - 1 - i] *= float(i) / float(fade);
    normalise(peak);
    return std::move(samples_);
}

// Past the end, a loop wraps round and other sounds drop the value: in a loop of 1000 frames,
// frame 1200 lands on 200.
void Sketch::add(int frame, float value) {
    if (loop_ || frame < std::ssize(samples_)) samples_[frame % samples_.size()] += value;
}

// The cycles are counted over the whole clip, not by the second, so a whole number of them closes
// a loop.
float Sketch::swing(const Wobble& wobble, int frame) const {
    return wobble.cycles == 0 ? 0 : sine(double(wobble.cycles) * frame / double(samples_.size()));
}

void Sketch::normalise(float peak) {
    const auto [low, high] = std::ranges::minmax(samples_);
    // The tiny floor keeps a silent sketch from dividing by zero. With extremes of -0.5 and 0.25,
    // a peak of 0.9 scales by 1.8.
    const float scale = peak / std::max({-low, high, 1e-6f});
    for (float& sample : samples_) sample *= scale;
}

ClipRef sketchClip(Library& library, const Blank& blank, std::function<void(Sketch&)> draw) {
    // The blank and the drawing function are captured by value, since the drawing may run after
    // this call has returned. The library's preparation and the clip's streams share this one
    // result.
    const auto samples = std::make_shared<const Samples>([blank, draw = std::move(draw)] {
        Sketch sketch(blank.seconds, blank.loop, seedOf(blank.name));
        draw(sketch);
        return packed(std::move(sketch).finish(blank.peak));
    });
    library.prepare([samples] { samples->get(); });
    return std::make_shared<const AudioClip>(
        AudioClip{.name = blank.name, .seconds = blank.seconds, .open = [samples] {
                      return std::make_unique<SketchStream>(samples);
                  }});
}

} // namespace art
