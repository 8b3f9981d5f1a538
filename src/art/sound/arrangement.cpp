/*
 * Turns bars, chords and grooves written as short strings into a list of timed notes. strokesOf
 * splits a line into strokes with a step and a length, chordAt or chordUnder finds the chord
 * there, and the Arranger's parts choose keys and hand them to play, which alone writes notes and
 * works out their times. The parts count from a shared bar start that moves on after each bar, so
 * sections have to be called in playing order and the ending last.
 */
#include "art/sound/arrangement.h"

#include "engine/math/random.h"

#include <algorithm>

namespace art::music {
namespace {

constexpr int IntroBars = 2, SectionBars = 4, Sections = 6;
/// The ending's three hits take this long, and then its last chord rings.
constexpr int EndingSteps = 6;
constexpr float RingSeconds = 2.6f;
constexpr int LowestBassKey = 33, LowestStringKey = 55;

// A step is a quarter of a beat: at tempo 120 it lasts 60 / 120 / 4 = 0.125 s.
float stepSeconds(float tempo) {
    return 15 / tempo;
}

float forceOf(char sign) {
    return sign == 'X' ? 1 : sign == 'x' ? 0.82f : 0.58f;
}

Chord chordAt(const Bar& bar, int step) {
    std::string_view symbols = bar.chords;
    const auto count = std::ranges::count(symbols, ' ') + 1;
    // Drops the names before the wanted one. With two chords, the second is used from the middle
    // of the bar. A step past the end stays on the last name, as npos + 1 is 0 and removes
    // nothing.
    for (auto before = step * count / StepsPerBar; before > 0; --before)
        symbols.remove_prefix(symbols.find(' ') + 1);
    return Chord(symbols.substr(0, symbols.find(' ')));
}

/// How a section is played.
struct Scoring {
    Seat soloist;
    /// The other soloist plays along, below the melody.
    bool duet = false;
    /// The strings and the rest of the percussion join in.
    bool full = false;
};

/// Writes out bar after bar, with the small unevenness of people playing.
class Arranger {
public:
    Arranger(const Groove& groove, float tempo, int transposition, std::array<Program, 2> soloists)
        : groove_(groove), stepSeconds_(stepSeconds(tempo)), transposition_(transposition) {
        result_.band = {{Seat::FirstSoloist, soloists[0]},
                        {Seat::SecondSoloist, soloists[1]},
                        {Seat::Chords, groove.chords},
                        {Seat::Strings, Program::Strings},
                        {Seat::Bass, groove.bass}};
        result_.level = groove.level;
    }

    void intro(std::span<const Bar> bars) {
        for (const Bar& bar : bars) {
            drums(groove_.drums);
            strum(bar);
            if (&bar == &bars.back()) {
                bass(bar, nullptr);
                drums(groove_.fill);
            }
            barStart_ += StepsPerBar;
        }
    }

    void section(std::span<const Bar> bars, Scoring scoring) {
        if (scoring.full) hit(Drum::Cymbal, 0, 0.55f);
        for (const Bar& bar : bars) {
            const bool last = &bar == &bars.back();
            melody(bar, scoring);
            strum(bar);
            bass(bar, last ? nullptr : &bar + 1);
            drums(groove_.drums);
            if (scoring.full) strings(bar);
            if (scoring.full || last) drums(last ? groove_.fill : groove_.colour);
            barStart_ += StepsPerBar;
        }
    }

    /// Three hits on the chord and the note that `last` ended on.
    Arrangement end(const Bar& last) && {
        const Chord home = chordAt(last, StepsPerBar - 1);
        const int key = home.keyOf(strokesOf(last.melody).back().sign);
        for (const int step : {0, 3, EndingSteps}) {
            // The last chord is sized in seconds: 0.55 * 2.6 = 1.43 s, which is 11.44 steps at
            // tempo 120.
            const float steps = step == EndingSteps ? 0.55f * RingSeconds / stepSeconds_ : 1.5f;
            play(Seat::FirstSoloist, key, step, steps, 0.85f);
            play(Seat::SecondSoloist, below(key, home), step, steps, 0.7f);
            play(Seat::Bass, bassKey(home.root()), step, steps, 0.9f);
            voice(Seat::Chords, home, groove_.lowestKey, step, steps, 0.9f);
            hit(Drum::Kick, step, 0.8f);
        }
        hit(Drum::Cymbal, EndingSteps, 0.6f);
        return std::move(result_);
    }

private:
    void melody(const Bar& bar, Scoring scoring) {
        const Seat other = scoring.soloist == Seat::FirstSoloist ? Seat::SecondSoloist : Seat::FirstSoloist;
        for (const Stroke& stroke : strokesOf(bar.melody)) {
            const Chord chord = chordUnder(bar, stroke);
            const int key = chord.keyOf(stroke.sign);
            const float force = stroke.steps > 1 ? 0.86f : 0.76f, steps = float(stroke.steps) - 0.15f;
            play(scoring.soloist, key, stroke.step, steps, force);
            if (scoring.duet) play(other, below(key, chord), stroke.step, steps, force * 0.78f);
        }
    }

    /// The nearest tone of the chord that is at least a third lower.
    static int below(int key, const Chord& chord) {
        // A key of 60 is tried at 57, then 56 and on down, so the chord must have at least one
        // tone or the search would not end.
        int lower = key - 3;
        while (!chord.has(lower)) --lower;
        return lower;
    }

    void strum(const Bar& bar) {
        for (const Stroke& stroke : strokesOf(groove_.strumming))
            voice(Seat::Chords, chordUnder(bar, stroke), groove_.lowestKey, stroke.step,
                  float(stroke.steps) - 0.1f, 0.8f * forceOf(stroke.sign));
    }

    void strings(const Bar& bar) {
        // One long voicing for each chord name. There may not be more names than steps, or the
        // stride would be 0 and the loop would not end.
        const int steps = StepsPerBar / static_cast<int>(std::ranges::count(bar.chords, ' ') + 1);
        for (int step = 0; step < StepsPerBar; step += steps)
            voice(Seat::Strings, chordAt(bar, step), LowestStringKey, step, float(steps) - 0.3f, 0.55f);
    }

    void bass(const Bar& bar, const Bar* next) {
        for (const Stroke& stroke : strokesOf(groove_.bassLine)) {
            const Chord chord = chordAt(bar, stroke.step);
            // A '5' in the first three steps of a new chord plays the root instead, so that the
            // change is heard. A stroke at step 8 is compared with step 5; the bar's first three
            // steps are compared with step 0, not with the bar before.
            const bool changed = chord.root() != chordAt(bar, std::max(stroke.step - 3, 0)).root();
            int key = bassKey(stroke.sign == '5' && !changed ? chord.fifth() : chord.root());
            if (stroke.sign == '8') key += 12;
            if (stroke.sign == 'a' && next) key = bassKey(chordAt(*next, 0).fifth());
            play(Seat::Bass, key, stroke.step, float(stroke.steps) - 0.15f, stroke.steps > 1 ? 0.9f : 0.72f);
        }
    }

    // play adds the transposition later, so the limit is lowered by it here: with a transposition
    // of 2 it is 31, which sounds as 33.
    int bassKey(int pitch) const { return keyFrom(LowestBassKey - transposition_, pitch); }

    void drums(std::span<const DrumLine> lines) {
        for (const DrumLine& line : lines)
            for (const Stroke& stroke : strokesOf(line.strokes))
                hit(line.drum, stroke.step, line.level * forceOf(stroke.sign));
    }

    void voice(Seat seat, const Chord& chord, int lowest, int step, float steps, float force) {
        for (const int tone : chord.tones())
            play(seat, keyFrom(lowest - transposition_, tone), step, steps, force);
    }

    void hit(Drum drum, int step, float force) {
        play(Seat::Drums, static_cast<int>(drum), step, 0.8f, force);
    }

    void play(Seat seat, int key, int step, float steps, float force) {
        // The second and fourth steps of a beat move towards its middle: with a lilt of 0.1, step
        // 1 falls at 1.1 and step 3 at 2.9. The length gives up twice the lilt because the room
        // between those two shrinks by that much. A drum hit is 0.8 long, so the lilt has to stay
        // under 0.4.
        const float lean = step % 4 == 1 ? groove_.lilt : step % 4 == 3 ? -groove_.lilt : 0;
        result_.notes.push_back(
            {.seat = seat,
             .key = seat == Seat::Drums ? key : key + transposition_,
             .at = (float(barStart_ + step) + lean) * stepSeconds_ + random_.real(0, 0.007f),
             .length = (steps - 2 * groove_.lilt) * stepSeconds_,
             .force = force * random_.real(0.93f, 1)});
    }

    const Groove& groove_;
    float stepSeconds_;
    int transposition_;
    int barStart_ = 0;
    engine::Random random_{1};
    Arrangement result_;
};

} // namespace

// Spaces take no step. "X-.x x" gives X at step 0 for 2 steps, then x at 3 and at 4. A '-' before
// the first stroke only passes a step.
std::vector<Stroke> strokesOf(std::string_view line) {
    std::vector<Stroke> strokes;
    int step = 0;
    for (const char sign : line) {
        if (sign == ' ') continue;
        if (sign == '-' && !strokes.empty()) ++strokes.back().steps;
        if (sign != '-' && sign != '.') strokes.push_back({sign, step, 1});
        ++step;
    }
    return strokes;
}

// A held stroke takes the chord one step on, so a note that starts just ahead of a change and is
// held into it fits the new chord.
Chord chordUnder(const Bar& bar, const Stroke& stroke) {
    return chordAt(bar, stroke.step + (stroke.steps > 1 ? 1 : 0));
}

Arrangement arrange(const Piece& piece) {
    std::array<Bar, SectionBars> closing = piece.theme;
    closing.back() = piece.cadence;

    Arranger band(piece.groove, piece.tempo, piece.transposition, piece.soloists);
    band.intro(std::span(piece.bridge).last(IntroBars));
    band.section(piece.theme, {Seat::FirstSoloist});
    band.section(closing, {Seat::FirstSoloist});
    band.section(piece.bridge, {Seat::SecondSoloist, false, true});
    band.section(piece.bridge, {Seat::SecondSoloist, true, true});
    band.section(piece.theme, {Seat::FirstSoloist, true, false});
    band.section(closing, {Seat::FirstSoloist, true, true});
    return std::move(band).end(piece.cadence);
}

Arrangement arrange(const Jingle& jingle) {
    Arranger band(jingle.groove, jingle.tempo, 0, jingle.soloists);
    band.section(jingle.bars, {Seat::FirstSoloist, true, true});
    return std::move(band).end(jingle.bars.back());
}

// Has to match what arrange writes: 2 + 6 * 4 = 26 bars, one group of four for each section call,
// then the ending's 6 steps and the ringing.
float secondsOf(const Piece& piece) {
    return ((IntroBars + Sections * SectionBars) * StepsPerBar + EndingSteps) * stepSeconds(piece.tempo) +
           RingSeconds;
}

float secondsOf(const Jingle& jingle) {
    return float(jingle.bars.size() * StepsPerBar + EndingSteps) * stepSeconds(jingle.tempo) + RingSeconds;
}

} // namespace art::music
