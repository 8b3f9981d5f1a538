#pragma once

#include "engine/math/color.h"

#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
struct Bitmap {
    IVec2 size{};
    std::vector<Color8> pixels;

    Bitmap() = default;
    explicit Bitmap(IVec2 size, Color8 fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    Color8& at(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    Color8 at(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
};

/// False if the file could not be written.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace engine
