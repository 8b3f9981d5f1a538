#pragma once

#include "engine/render/gl/objects.h"

#include <optional>

namespace engine::gl {

/// A picture that is drawn into and then read as a texture.
class Target {
public:
    struct Format {
        IVec2 size{};
        bool color = true;
        /// GL_NONE, or the format of the depth texture.
        GLenum depth = GL_NONE;
        /// Above 0 it cannot be read, only resolved into another target.
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    /// Makes it the one drawn into, all over. It keeps its storage for as long as the format stays the same.
    void bind(const Format& format);
    /// Averages the samples into `other`, which gets the same size.
    void resolveInto(Target& other, bool withDepth) const;
    /// Gives the storage back.
    void release() { storage_.reset(); }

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

    std::optional<Storage> storage_;
};

/// Makes the window the one drawn into, all over.
void bindWindow(IVec2 size);

} // namespace engine::gl
