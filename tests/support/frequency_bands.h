#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The power of a stereo recording, both ears together, in bands of frequency: band i runs from `edges[i]`
/// to `edges[i + 1]` hertz. Each is its part of the mean square of the sound, full scale being 1, so that
/// the bands of all frequencies add up to the mean square. Taken over whole windows of 4096 frames.
std::vector<double> powerInBands(std::span<const std::int16_t> stereo, std::span<const float> edges);
