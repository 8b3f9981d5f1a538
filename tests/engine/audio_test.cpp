/*
 * Records the mixed sound as 16-bit samples and judges it by its peaks and by the steps between
 * samples. A Hum feeds a clip, an object in the scene plays it, and listen runs the scene in
 * frames of 0.02 seconds, has the output follow its AudioWorld after each and records the same
 * length of sound. The fixture keeps all that was heard, so steepestStep looks back over the whole
 * test, while listen returns just the part that it added.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A low hum that begins at its peak, so that any sudden start or stop shows as a step.
class Hum : public SampleStream {
public:
    static constexpr float Level = 0.8f, Hertz = 100;

    explicit Hum(int frames) : frames_(frames) {}

    void read(std::span<float> samples) override {
        for (float& sample : samples) {
            sample = now_ < frames_ ? Level * std::cos(2 * Pi * Hertz * float(now_) / SampleRate) : 0;
            ++now_;
        }
    }
    // Skipping advances the same counter as reading, so the hum goes on in the phase that it would
    // have reached. With one channel a frame is one sample.
    void skip(int frames) override { now_ += frames; }

private:
    int frames_, now_ = 0;
};

struct Audio : testing::Test {
    using Samples = std::vector<std::int16_t>;
    enum Ear { Left, Right };

    /// A clip of that many seconds, which hums for the first `sounding` of them and is silent after.
    static ClipRef humming(float seconds, float sounding) {
        // The clip keeps this function after humming has returned, so the length is captured by
        // value. Each opening gives a new Hum that starts at frame 0.
        const auto open = [sounding] { return std::make_unique<Hum>(std::lround(sounding * SampleRate)); };
        return std::make_shared<AudioClip>(AudioClip{"hum", seconds, 1, open});
    }

    AudioSource& hum(float seconds, Vec3 place = {}) {
        Object& object = scene.create("Hum");
        object.setPosition(place);
        auto& source = object.add<AudioSource>(humming(seconds, seconds));
        source.play();
        return source;
    }

    Samples listen(float seconds) { return listen(seconds, scene); }

    Samples listen(float seconds, Scene& playing) {
        const std::size_t from = heard.size();
        for (long frames = std::lround(seconds * 50); frames > 0; --frames) {
            playing.runFrame(0.02f);
            output.follow(playing.system<AudioWorld>(), 1);
            output.record(SampleRate / 50, heard);
        }
        return {heard.begin() + static_cast<std::ptrdiff_t>(from), heard.end()};
    }

    static int peak(const Samples& samples, Ear ear = Left) {
        int highest = 0;
        // Left and right alternate, so the ear's value is the index of its first sample and a
        // stride of two stays with it.
        for (std::size_t i = ear; i < samples.size(); i += 2)
            highest = std::max(highest, std::abs(samples[i]));
        return highest;
    }

    int steepestStep() const {
        int steepest = 0;
        for (std::size_t i = 2; i < heard.size(); ++i)
            steepest = std::max(steepest, std::abs(heard[i] - heard[i - 2]));
        return steepest;
    }

    Scene scene;
    AudioOutput output{AudioOutput::Target::Recording};
    Samples heard;
};

TEST_F(Audio, ALoopStartsRepeatsAndStopsWithoutAClick) {
    // Three whole waves of 100 Hz fit into 0.03 seconds, so the loop itself joins peak to peak
    // without a step.
    AudioSource& source = hum(0.03f);
    source.loop = true;
    listen(0.5f);
    const int level = peak(listen(0.2f));
    EXPECT_GT(level, 8000);
    source.stop();
    listen(0.1f);
    EXPECT_LE(peak(listen(0.1f)), 2);
    // A hum cut off at its peak would leave a step about as large as the level itself.
    EXPECT_LT(steepestStep(), level / 20);
}

TEST_F(Audio, APlacedSoundComesFromTheListenersSideAndFadesWithDistance) {
    Object& ears = scene.create("Ears");
    // The quarter turn makes the listener face positive x, which puts a source at negative z on
    // the right.
    ears.setRotation(euler(0, 90, 0));
    scene.system<AudioWorld>().listener = &ears;
    AudioSource& source = hum(9, {0, 0, -6});
    source.maxDistance = 30;
    const Samples near = listen(0.2f);
    EXPECT_GT(peak(near, Right), 2 * peak(near, Left));

    source.object().setPosition({0, 0, -20});
    // This stretch is thrown away, so that the change of volume is over before the next peak is
    // taken.
    listen(0.1f);
    EXPECT_LT(peak(listen(0.1f), Right), peak(near, Right) / 3);
    source.object().setPosition({0, 0, -31});
    listen(0.1f);
    EXPECT_LE(peak(listen(0.1f), Right), 2);
}

TEST_F(Audio, ASourceThatBecomesAudibleJoinsInWhereItHasGotTo) {
    AudioSource& source = hum(1);
    source.volume = 0;
    listen(0.7f);
    source.volume = 1;
    // The hum ends after one second. Joined at 0.7 it is still loud here and silent after 1.1;
    // started afresh it would be heard until 1.7.
    EXPECT_GT(peak(listen(0.2f)), 8000);
    listen(0.2f);
    EXPECT_LE(peak(listen(0.1f)), 2);
}

TEST_F(Audio, TheLastScenesSoundFadesOutAndNoSoundOfTheNextCarriesItOn) {
    hum(9).loop = true;
    listen(0.2f);
    output.releaseAll();
    Scene next;
    // The next scene's first sound is silent: all that could be heard is the last scene's hum.
    AudioSource& silence = next.create("Silence").add<AudioSource>(humming(9, 0));
    silence.loop = true;
    silence.play();
    listen(0.1f, next);
    EXPECT_LE(peak(listen(0.2f, next)), 2);
}

TEST_F(Audio, ManyLoudSoundsAtOnceAreLimitedAndNotClipped) {
    // Twelve hums of level 0.8 in step add up to 9.6, far beyond full scale.
    for (int i = 0; i < 12; ++i) hum(1).loop = true;
    const Samples loud = listen(0.6f);
    const int top = peak(loud);
    EXPECT_GT(top, 20000);
    // Clipping would flatten the waves and leave many samples at the very top; under a tenth of
    // them may come within 1 of it.
    EXPECT_LT(std::ranges::count_if(loud, [&](int sample) { return std::abs(sample) >= top - 1; }),
              std::ssize(loud) / 10);
}

} // namespace
