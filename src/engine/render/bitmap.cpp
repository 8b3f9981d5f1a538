/*
 * Writes a bitmap as a PNG of four channels.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace engine {

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int Channels = 4;
    // The stride of 0 says that rows are packed without gaps.
    return stbi_write_png(file.c_str(), bitmap.size.x, bitmap.size.y, Channels, bitmap.pixels.data(), 0) != 0;
}

} // namespace engine
