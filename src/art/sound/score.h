#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

/// How the music is written down. A bar has sixteen steps, a character each, grouped by the beat: `-` holds
/// what came before and `.` is a rest.
namespace art::music {

constexpr int StepsPerBar = 16;

/// General MIDI programs.
enum class Program {
    Piano = 0,
    ElectricPiano = 4,
    Vibraphone = 11,
    Marimba = 12,
    Organ = 16,
    Accordion = 21,
    Harmonica = 22,
    NylonGuitar = 24,
    SteelGuitar = 25,
    JazzGuitar = 26,
    CleanGuitar = 27,
    DoubleBass = 32,
    FingerBass = 33,
    SynthBass = 38,
    Fiddle = 40,
    Strings = 48,
    Trumpet = 56,
    Trombone = 57,
    Brass = 61,
    AltoSax = 65,
    Clarinet = 71,
    Flute = 73,
    PanFlute = 75,
    SquareLead = 80,
};

/// General MIDI percussion keys.
enum class Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    Surdo = 41,
    HiHat = 42,
    Tom = 45,
    Cymbal = 49,
    Pandeiro = 54,
    Slap = 62,
    Conga = 63,
    Tumba = 64,
    Repique = 65,
    HighAgogo = 67,
    LowAgogo = 68,
    Cabasa = 69,
    Shaker = 70,
    Block = 76,
    HighCuica = 78,
    LowCuica = 79,
    MutedTriangle = 80,
    Triangle = 81,
};

/// `X` is an accent, `x` a plain stroke and `o` a ghost.
struct DrumLine {
    Drum drum;
    std::string_view strokes;
    float level = 1;
};

/// A rhythm section's way of playing.
struct Groove {
    Program bass;
    /// The chord's root `1`, fifth `5` or octave `8`, or `a` to lead into the next chord.
    std::string_view bassLine;
    Program chords;
    std::string_view strumming;
    /// The lowest key of its voicings.
    int lowestKey;
    std::span<const DrumLine> drums;
    /// Join in when the band is full.
    std::span<const DrumLine> colour;
    /// Leads into a new section.
    std::span<const DrumLine> fill;
    /// How far the second and the fourth step of a beat lean toward the third, in steps.
    float lilt;
    float level;
};

struct Bar {
    /// One, two or four, sharing the bar evenly.
    std::string_view chords;
    /// `c` to `b` from middle C, and `C` to `B` above. A note takes the sharp or flat that its chord has.
    std::string_view melody;
};

struct Piece {
    std::string_view name;
    const Groove& groove;
    /// Beats a minute.
    float tempo;
    /// Semitones from the key it is written in.
    int transposition;
    /// The first states the theme, and the second answers with the bridge.
    std::array<Program, 2> soloists;
    std::array<Bar, 4> theme;
    /// Replaces the theme's last bar the second time, and comes home.
    Bar cadence;
    std::array<Bar, 4> bridge;
};

/// A few bars played once by the full band.
struct Jingle {
    std::string_view name;
    const Groove& groove;
    float tempo;
    std::array<Program, 2> soloists;
    std::array<Bar, 2> bars;
};

extern const Groove Samba, Batucada, Baiao, Bossa, Funk;

extern const std::array<Piece, 5> TitlePieces;
extern const std::array<Piece, 14> AreaPieces;
extern const std::array<Piece, 6> DuelPieces;
extern const Jingle Victory, Defeat;

} // namespace art::music
