#include "support/frequency_bands.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"

#include <algorithm>
#include <complex>

namespace {

using Wave = std::vector<std::complex<double>>;

constexpr std::size_t WindowFrames = 4096;

/// The discrete Fourier transform in place, for a power of two of values.
void transform(Wave& wave) {
    const std::size_t count = wave.size();
    for (std::size_t i = 1, j = 0; i < count; ++i) {
        std::size_t bit = count >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(wave[i], wave[j]);
    }
    for (std::size_t span = 2; span <= count; span <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * double(engine::Pi) / double(span));
        for (std::size_t start = 0; start < count; start += span) {
            std::complex<double> twist = 1;
            for (std::size_t k = start; k < start + span / 2; ++k, twist *= turn) {
                const std::complex<double> even = wave[k], odd = wave[k + span / 2] * twist;
                wave[k] = even + odd;
                wave[k + span / 2] = even - odd;
            }
        }
    }
}

/// Both ears of one window, as a fraction of full scale, shaded so that its ends add no clicks.
Wave windowAt(std::span<const std::int16_t> stereo, std::size_t firstFrame) {
    Wave wave(WindowFrames);
    for (std::size_t i = 0; i < WindowFrames; ++i) {
        const double shade = 0.5 - 0.5 * std::cos(2 * double(engine::Pi) * double(i) / WindowFrames);
        const std::size_t at = 2 * (firstFrame + i);
        wave[i] = shade * (stereo[at] + stereo[at + 1]) / (2 * 32767.0);
    }
    return wave;
}

} // namespace

std::vector<double> powerInBands(std::span<const std::int16_t> stereo, std::span<const float> edges) {
    constexpr double HertzPerBin = double(engine::SampleRate) / WindowFrames;
    // By Parseval, the bins of a window hold n² times its mean square, of which the shading keeps 3/8 and
    // the frequencies below zero, left out here, hold half.
    constexpr double MeanSquare = 3.0 * WindowFrames * WindowFrames / 16;
    std::vector<double> power(edges.size() - 1);
    const std::size_t windows = stereo.size() / 2 / WindowFrames;
    for (std::size_t window = 0; window < windows; ++window) {
        Wave wave = windowAt(stereo, window * WindowFrames);
        transform(wave);
        for (std::size_t bin = 1; bin < WindowFrames / 2; ++bin) {
            const auto band =
                std::ranges::upper_bound(edges, float(double(bin) * HertzPerBin)) - edges.begin();
            if (band > 0 && band < std::ssize(edges))
                power[band - 1] += std::norm(wave[bin]) / MeanSquare / windows;
        }
    }
    return power;
}
