#pragma once

#include "engine/math/math.h"

#include <GLES3/gl3.h>
#include <utility>
#include <vector>

namespace engine::gl {

/// Owns one object of the GPU.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Make(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Name() { Free(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and gives it new storage, so that draws from the old one are never waited for.
template <class T>
void upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// GL takes offsets into buffers as pointers.
inline const void* bytesIn(std::size_t offset) {
    return reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader's input from a member of the records in the bound buffer, starting at record `first`.
template <class Record, int N, class Part>
void feed(GLuint input, glm::vec<N, Part> Record::*member, std::size_t first = 0) {
    static const Record probe{};
    const auto offset =
        reinterpret_cast<const char*>(&(probe.*member)) - reinterpret_cast<const char*>(&probe);
    constexpr bool Bytes = sizeof(Part) == 1;
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, N, Bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, Bytes, sizeof(Record),
                          bytesIn(first * sizeof(Record) + offset));
}

inline void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

} // namespace engine::gl
