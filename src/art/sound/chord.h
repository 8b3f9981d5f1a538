#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace art::music {

/// A chord symbol such as "Bb7" or "F#m7b5". Pitches are semitones above C.
class Chord {
public:
    explicit Chord(std::string_view symbol);

    /// The root, the third, the fifth and, if there is one, the sixth or the seventh.
    const std::vector<int>& tones() const { return tones_; }
    int root() const { return tones_[0]; }
    int fifth() const { return tones_[2]; }
    /// Whether that key, in any octave, is one of its tones.
    bool has(int key) const;
    /// The key of a melody's letter, with this chord's sharps and flats.
    int keyOf(char letter) const;

private:
    std::vector<int> tones_;
    /// From C to B.
    std::array<int, 7> scale_;
};

/// The pitch in the octave that begins at `lowest`.
constexpr int keyFrom(int lowest, int pitch) {
    return lowest + ((pitch - lowest) % 12 + 12) % 12;
}

} // namespace art::music
