#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

/// Reads a picture's depth back by way of a colour, which is all that GLES reads back.
class DepthReader {
public:
    explicit DepthReader(Device& device) : device_(device) {}

    /// The depth of each pixel of a picture that has `size` pixels, 0 to 1, a row at a time from the bottom.
    /// Leaves no target bound.
    std::vector<float> read(const Target& picture, IVec2 size);

private:
    Device& device_;
    /// Only while reading: ordinary frames keep none.
    Target packed_;
};

} // namespace engine::gl
