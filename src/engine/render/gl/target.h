#pragma once

#include "engine/math/color.h"
#include "engine/render/gl/objects.h"

#include <optional>

namespace engine::gl {

/// A picture that is drawn into and then read as a texture.
class Target {
public:
    struct Format {
        IVec2 size{};
        /// GL_NONE, or the format of the colour.
        GLenum color = GL_RGBA8;
        /// GL_NONE, or the format of the depth texture.
        GLenum depth = GL_NONE;
        /// Above 0 it cannot be read, only resolved into another target.
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the one drawn into, all over. It keeps its storage for as long as the format stays the same.
    void bind(const Format& format);
    /// Averages the samples into `other`, which gets the same size and colour format.
    void resolveInto(Target& other, bool withDepth) const;
    /// Copies the picture, averaging its samples, into the window, which must have its size and the colour
    /// format that `windowColor` gives.
    void resolveIntoWindow() const;
    /// Gives the storage back.
    void release() { storage_.reset(); }

    bool multisampled() const { return storage_ && storage_->format.samples > 0; }
    GLuint color() const { return storage_->color; }
    GLuint depth() const { return storage_->depth; }

private:
    struct Storage {
        explicit Storage(const Format& format);

        Format format;
        Framebuffer framebuffer;
        TextureName color, depth;
        Renderbuffer sampledColor, sampledDepth;
    };

    /// Copies the whole picture, averaging its samples, into the framebuffer that is bound for drawing.
    void copyToDrawn(GLbitfield buffers) const;

    std::optional<Storage> storage_;
};

/// The pixels of the framebuffer that is bound for reading, a row at a time from the bottom.
std::vector<Color8> readPixels(IVec2 size);
/// Makes the window the one drawn into, all over.
void bindWindow(IVec2 size);
/// The colour format that a picture needs for its samples to be averaged straight into the window. GL_NONE
/// where no picture of ours can be, as where the window has an alpha channel: a picture's alpha is not 1
/// throughout, and what lay behind the window could show through it.
GLenum windowColor();

} // namespace engine::gl
