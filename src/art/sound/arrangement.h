#pragma once

#include "art/sound/chord.h"
#include "art/sound/score.h"

namespace art::music {

/// The players, each on the MIDI channel of that number.
enum class Seat { FirstSoloist, SecondSoloist, Chords, Strings, Bass, Drums = 9 };

struct Note {
    Seat seat;
    int key;
    /// In seconds.
    float at, length;
    /// 0..1.
    float force;
};

/// Every note that the band plays.
struct Arrangement {
    std::vector<std::pair<Seat, Program>> band;
    std::vector<Note> notes;
    float level;
};

/// An intro, the theme twice, the bridge twice, the theme twice by the full band, and an ending.
Arrangement arrange(const Piece& piece);
Arrangement arrange(const Jingle& jingle);

/// With the last chord's ring.
float secondsOf(const Piece& piece);
float secondsOf(const Jingle& jingle);

/// One character of a written line, with the steps that it is held for.
struct Stroke {
    char sign;
    int step, steps;
};
std::vector<Stroke> strokesOf(std::string_view line);

/// The chord that a stroke belongs to: one held across a change anticipates the new chord.
Chord chordUnder(const Bar& bar, const Stroke& stroke);

} // namespace art::music
