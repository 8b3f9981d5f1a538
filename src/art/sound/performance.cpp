/*
 * Turns an arrangement into a stereo stream by driving a FluidSynth synthesizer with a list of
 * timed events. The constructor loads the sound font, sets up a channel for each desk and flattens
 * the notes into strikes and releases sorted by frame. `read` then alternates between sending the
 * events that are due and rendering up to the next one, while `now_` and `next_` keep the place in
 * time and in the list. Each rendered stretch is softly limited and faded toward `end_`.
 */
#include "art/sound/performance.h"

#include "engine/platform/files.h"

#include <algorithm>
#include <cmath>
#include <fluidsynth.h>

namespace art::music {
namespace {

using engine::SampleRate;

constexpr float FadeSeconds = 0.6f;
/// No sample gets past this.
constexpr float Ceiling = 0.9f;

/// MIDI controllers.
constexpr int Volume = 7, Pan = 10, Reverb = 91;

/// A player's place in the mix: its level in decibels, and its pan and reverb as MIDI has them.
struct Desk {
    Seat seat;
    float level;
    int pan, reverb;
};
// A pan of 64 is the centre, where bass and drums sit; the chords lean left and the strings right,
// leaving the middle to the soloists.
constexpr Desk Desks[]{{Seat::FirstSoloist, 0, 58, 50}, {Seat::SecondSoloist, 0, 76, 55},
                       {Seat::Chords, -6, 36, 35},      {Seat::Strings, -10, 92, 80},
                       {Seat::Bass, -2, 64, 0},         {Seat::Drums, 2.5f, 64, 22}};

/// Decibels that make the sound font's instruments equally loud.
constexpr std::pair<Program, float> Trims[]{
    {Program::Piano, 4},       {Program::ElectricPiano, -1}, {Program::Vibraphone, -2},
    {Program::Marimba, 5},     {Program::Organ, 1},          {Program::Accordion, 1},
    {Program::NylonGuitar, 1}, {Program::SteelGuitar, 4},    {Program::CleanGuitar, 8},
    {Program::DoubleBass, -1}, {Program::FingerBass, 1},     {Program::Fiddle, -1},
    {Program::Strings, 2},     {Program::Trombone, 2},       {Program::Brass, 6},
    {Program::AltoSax, -2},    {Program::Flute, -2},         {Program::PanFlute, 1},
    {Program::SquareLead, -3}};

// Squared hearing makes the loudness 40 * log10(volume / 127) decibels, which is solved here for
// the volume. A level of 0 gives 71 and a level of 6 gives 100; from 10 upward it stays at 127.
int volumeOf(float decibels) {
    // MIDI volume is heard squared. There are 10 dB of room above a level of 0.
    return std::min(127, static_cast<int>(127 * std::pow(10.0f, (decibels - 10) / 40)));
}

// A program without an entry, such as the trumpet, plays untrimmed.
float trimOf(Program program) {
    const auto* trim = std::ranges::find(Trims, program, &std::pair<Program, float>::first);
    return trim == std::end(Trims) ? 0 : trim->second;
}

int frameAt(float seconds) {
    return static_cast<int>(seconds * SampleRate);
}

fluid_settings_t* makeSettings() {
    // Its own sound drivers are of no use here, and complain when they find no device.
    static const int withoutDrivers = [] {
        // The list holds just its terminating null, so no driver is registered.
        const char* none[]{nullptr};
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        return fluid_audio_driver_register(none);
    }();
    static_cast<void>(withoutDrivers);

    // The settings have to be complete on return, because the synthesizer is built from them.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings, "synth.polyphony", 96);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1); // Only the band's own instruments.
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    return settings;
}

class Performance : public engine::SampleStream {
public:
    Performance(const Arrangement& arrangement, float seconds) : end_(frameAt(seconds)) {
        // The font comes before the desks, since a program change picks its instrument from the
        // fonts already loaded.
        fluid_synth_sfload(synth_.get(), engine::dataFile("instruments.sf2").c_str(), 1);
        fluid_synth_set_gain(synth_.get(), arrangement.level);
        for (const Desk& desk : Desks) seat(desk, arrangement);
        for (const Note& note : arrangement.notes) {
            const int channel = static_cast<int>(note.seat);
            events_.push_back({frameAt(note.at), channel, note.key, static_cast<int>(note.force * 127)});
            // Drum strokes get no release and ring out by themselves, so the length of a drum note
            // has no effect.
            if (note.seat != Seat::Drums)
                events_.push_back({frameAt(note.at + note.length), channel, note.key, 0});
        }
        // Events on one frame stay in the order they were pushed. When a key is repeated without a
        // gap, the earlier note's release thus comes before the later strike instead of cutting it
        // off.
        std::ranges::stable_sort(events_, {}, &Event::frame);
    }

    void read(std::span<float> samples) override {
        // Only whole frames are made: a lone sample left over stays silent, rather than wait for a frame.
        while (samples.size() >= 2) {
            for (; next_ < events_.size() && events_[next_].frame <= now_; ++next_) strike(events_[next_]);
            std::size_t frames = samples.size() / 2;
            // Stops at the next event. With 512 frames wanted and an event 300 ahead, it renders
            // 300, strikes, then renders 212. The loop above has used up all events that are due,
            // so at least one frame is left to render.
            if (next_ < events_.size()) frames = std::min<std::size_t>(frames, events_[next_].frame - now_);
            render(samples.first(2 * frames));
            samples = samples.subspan(2 * frames);
        }
        std::ranges::fill(samples, 0.0f);
    }

    // Renders nothing: the events passed over are never struck. The search needs `events_` sorted
    // by frame.
    void skip(int frames) override {
        now_ += frames;
        next_ = std::ranges::lower_bound(events_, now_, {}, &Event::frame) - events_.begin();
    }

private:
    /// A velocity of 0 lets the key go.
    struct Event {
        int frame, channel, key, velocity;
    };

    // The program's trim is added to the desk's level before the conversion to MIDI volume. A seat
    // that the band lacks still gets its desk's settings, but no program change.
    void seat(const Desk& desk, const Arrangement& arrangement) {
        const int channel = static_cast<int>(desk.seat);
        float level = desk.level;
        for (const auto& [player, program] : arrangement.band) {
            if (player != desk.seat) continue;
            fluid_synth_program_change(synth_.get(), channel, static_cast<int>(program));
            level += trimOf(program);
        }
        fluid_synth_cc(synth_.get(), channel, Volume, volumeOf(level));
        fluid_synth_cc(synth_.get(), channel, Pan, desk.pan);
        fluid_synth_cc(synth_.get(), channel, Reverb, desk.reverb);
    }

    // Also serves for releases, since MIDI takes a note-on of velocity 0 as a note-off.
    void strike(const Event& event) {
        fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
    }

    void render(std::span<float> samples) {
        const int frames = static_cast<int>(samples.size() / 2);
        // Left and right go into the same buffer, from offsets 0 and 1 in strides of 2, which
        // interleaves them.
        fluid_synth_write_float(synth_.get(), frames, samples.data(), 0, 2, samples.data(), 1, 2);
        for (int i = 0; i < 2 * frames; ++i) {
            // Halving `i` gives both samples of a frame the same fade. `now_` must still be the
            // start of this stretch here, so it moves on only after the loop. Past `end_` the fade
            // is clamped to 0 and the stream is silent.
            const auto framesLeft = end_ - now_ - i / 2;
            const float fade = std::clamp(float(framesLeft) / (FadeSeconds * SampleRate), 0.0f, 1.0f);
            // Quiet samples pass almost unchanged, while loud ones bend: 0.1 stays about 0.1, but
            // 0.9 becomes about 0.69.
            samples[i] = fade * Ceiling * std::tanh(samples[i] / Ceiling);
        }
        now_ += frames;
    }

    // Declared before the synthesizer, which is built from these settings and must be deleted
    // before them.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{makeSettings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{new_fluid_synth(settings_.get()),
                                                                         delete_fluid_synth};
    std::vector<Event> events_;
    std::size_t next_ = 0;
    int now_ = 0;
    int end_;
};

} // namespace

std::unique_ptr<engine::SampleStream> perform(const Arrangement& arrangement, float seconds) {
    return std::make_unique<Performance>(arrangement, seconds);
}

} // namespace art::music
