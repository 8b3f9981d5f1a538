#include "engine/render/gl/depth_reader.h"

namespace engine::gl {
namespace {

/// The largest depth that 24 bits hold, which stands for 1.
constexpr float DeepestDepth = 0xFFFFFF;

/// As depth.glsl packs it: the high byte in red.
float unpacked(Color8 color) {
    return static_cast<float>(std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b) /
           DeepestDepth;
}

} // namespace

std::vector<float> DepthReader::read(const Target& picture, IVec2 size) {
    packed_.bind({size});
    device_.shaders.use(Shader::Depth);
    bindTexture(Unit::Picture, picture.depth());
    device_.drawScreen();
    const std::vector<Color8> colors = readPixels(size);
    packed_.release();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    std::vector<float> depths(colors.size());
    std::ranges::transform(colors, depths.begin(), unpacked);
    return depths;
}

} // namespace engine::gl
