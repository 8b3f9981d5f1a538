/*
 * Parses a chord symbol into the pitches of its tones and, in the same pass, a scale for reading
 * melodies over it. Letters that are chord tones take the chord's sharps and flats, while the
 * others stay natural. `has` and `keyOf` answer from those two tables alone.
 */
#include "art/sound/chord.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace art::music {
namespace {

constexpr int MiddleC = 60;
constexpr std::array Naturals{0, 2, 4, 5, 7, 9, 11};

struct Quality {
    std::string_view suffix;
    /// Semitones above the root of its third, fifth, sixth and seventh; 0 for one that it lacks.
    std::array<int, 4> intervals;
};
constexpr Quality Qualities[]{{"", {4, 7}},          {"m", {3, 7}},          {"6", {4, 7, 9}},
                              {"m6", {3, 7, 9}},     {"7", {4, 7, 0, 10}},   {"m7", {3, 7, 0, 10}},
                              {"M7", {4, 7, 0, 11}}, {"m7b5", {3, 6, 0, 10}}};
/// How many letters above the root each of those is written.
constexpr std::array LettersUp{2, 4, 5, 6};

// An unknown letter gives -1, as `npos` narrows to it; the constructor and `scale_.at` both answer
// that with an exception.
int degreeOf(char letter) {
    return static_cast<int>(std::string_view("cdefgab").find(static_cast<char>(std::tolower(letter))));
}

} // namespace

Chord::Chord(std::string_view symbol) : scale_(Naturals) {
    const int degree = degreeOf(symbol[0]);
    const int accidental = int{symbol.substr(1, 1) == "#"} - int{symbol.substr(1, 1) == "b"};
    const auto* quality = std::ranges::find(Qualities, symbol.substr(accidental ? 2 : 1), &Quality::suffix);
    if (degree < 0 || quality == std::end(Qualities)) throw std::invalid_argument("no such chord");

    // Folds the pitch into the octave that begins two semitones below the letter's natural. The
    // seventh of F7 is pitch 15 on the letter E: counted from 2 it becomes 3, E flat.
    const auto add = [&](int letter, int pitch) {
        scale_[letter] = keyFrom(Naturals[letter] - 2, pitch);
        tones_.push_back(scale_[letter]);
    };
    // The root goes in first, since the intervals below are counted from `root()`.
    add(degree, Naturals[degree] + accidental);
    for (std::size_t i = 0; i < LettersUp.size(); ++i)
        if (quality->intervals[i]) add((degree + LettersUp[i]) % 7, root() + quality->intervals[i]);
}

bool Chord::has(int key) const {
    return std::ranges::any_of(tones_, [key](int tone) { return keyFrom(key, tone) == key; });
}

int Chord::keyOf(char letter) const {
    return MiddleC + (std::isupper(letter) ? 12 : 0) + scale_.at(degreeOf(letter));
}

} // namespace art::music
