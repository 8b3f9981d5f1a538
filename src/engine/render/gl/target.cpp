/*
 * Makes the framebuffers that pictures are drawn into, and copies finished pictures out of them.
 * `Target::bind` builds the storage: renderbuffers if there are samples, otherwise textures that
 * shaders can read. The resolving methods choose where to draw and leave the copy to
 * `copyToDrawn`; they need a target that has been bound before, as its storage gives the size.
 */
#include "engine/render/gl/target.h"

#include "engine/render/gl/shaders.h"

#include <array>

namespace engine::gl {
namespace {

// Works on the framebuffer bound at the time, and leaves the texture bound to the picture unit, on
// which the constructor relies when it sets the comparison.
void attachTexture(GLenum attachment, GLuint texture, GLenum format, IVec2 size, GLint filter) {
    bindTexture(Unit::Picture, texture);
    // Such storage cannot be resized, which is why another format takes a whole new `Storage`.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void attachSamples(GLenum attachment, GLuint renderbuffer, GLenum format, IVec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

Target::Storage::Storage(const Format& format) : format(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (format.samples > 0) {
        attachSamples(GL_COLOR_ATTACHMENT0, sampledColor, format.color, format.size, format.samples);
        attachSamples(GL_DEPTH_ATTACHMENT, sampledDepth, format.depth, format.size, format.samples);
        return;
    }
    const bool colored = format.color != GL_NONE;
    if (colored) attachTexture(GL_COLOR_ATTACHMENT0, color, format.color, format.size, GL_LINEAR);
    if (format.depth == GL_NONE) return;
    // Depth alone is a shadow map, which is compared with and may be filtered; other depth may not be.
    attachTexture(GL_DEPTH_ATTACHMENT, depth, format.depth, format.size, colored ? GL_NEAREST : GL_LINEAR);
    if (!colored) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    bindTexture(Unit::Picture, 0);
}

void Target::bind(const Format& format) {
    // A change of size, formats or samples drops the old picture.
    if (!storage_ || storage_->format != format) storage_.emplace(format);
    glBindFramebuffer(GL_FRAMEBUFFER, storage_->framebuffer);
    glViewport(0, 0, format.size.x, format.size.y);
}

void Target::resolveInto(Target& other, bool withDepth) const {
    // Binding `other` sets the framebuffer for reading as well as for drawing, so it must come
    // before `copyToDrawn` points reading back at this one. Samples are left at 0, so `other` gets
    // textures.
    other.bind({.size = storage_->format.size,
                .color = storage_->format.color,
                .depth = withDepth ? storage_->format.depth : GL_NONE});
    copyToDrawn(GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void Target::resolveIntoWindow() const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    copyToDrawn(GL_COLOR_BUFFER_BIT);
}

void Target::copyToDrawn(GLbitfield buffers) const {
    const IVec2 size = storage_->format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, storage_->framebuffer);
    // Nearest is the only filter that GL takes for depth, and between equal sizes nothing is
    // scaled.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

std::vector<Color8> readPixels(IVec2 size) {
    std::vector<Color8> pixels(std::size_t(size.x) * size.y);
    // Rows of four-byte pixels always fit GL's default row alignment of 4, so no padding comes
    // between them: 3 pixels take 12 bytes.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void bindWindow(IVec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

GLenum windowColor() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::array<GLint, 4> bits{};
    const std::array<GLenum, 4> channels{
        GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE,
        GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE};
    for (std::size_t i = 0; i < channels.size(); ++i)
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, channels[i], &bits[i]);
    // Sizes of 8, 8, 8, 0 give GL_RGB8, while 8, 8, 8, 8 or 5, 6, 5, 0 give GL_NONE.
    return bits == std::array<GLint, 4>{8, 8, 8, 0} ? GL_RGB8 : GL_NONE;
}

} // namespace engine::gl
