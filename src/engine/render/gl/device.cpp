#include "engine/render/gl/device.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace engine::gl {
namespace {

/// More kite designs than are ever in the sky and on the ground together.
constexpr std::size_t MostStreamed = 24;
/// Seconds for which an unseen mesh keeps its copy, which is quickly made again. Counted in time rather than
/// in frames, so that a slow frame rate keeps no more.
constexpr double MeshPatience = 5;
/// How many triangles a software driver is given at a time. Fewer keep its threads idle at each hand-over;
/// more keep them waiting for the first.
constexpr int SoftwareBatch = 10000;

/// Such a driver sets triangles up on the game's thread and fills pixels on its own threads, which start on
/// a frame's triangles only when they are flushed to it. A tiled GPU would rather not be flushed mid-pass:
/// its tiles would be stored and loaded again.
bool drawsOnProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

/// What a surface without a texture is drawn with.
TextureRef whiteTexture() {
    return std::make_shared<Texture>("White", [] { return Bitmap({1, 1}, Color8(255)); });
}

std::vector<MeshTangent> tangentsOf(const Mesh& mesh) {
    std::vector<MeshTangent> tangents(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::span corners(&mesh.indices[i], 3);
        const Vertex &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]],
                     &c = mesh.vertices[corners[2]];
        const Vec3 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 uvB = b.uv - a.uv, uvC = c.uv - a.uv;
        const float hand = glm::sign(uvB.x * uvC.y - uvC.x * uvB.y);
        const Vec3 alongU = (ab * uvC.y - ac * uvB.y) * hand;
        if (glm::length(alongU) < 1e-12f) continue;
        for (const std::uint32_t corner : corners) tangents[corner] = {{glm::normalize(alongU), hand}};
    }
    return tangents;
}

void uploadMesh(const Mesh& mesh, const MeshBuffers& buffers) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.push_back({vertex.position, vertex.normal, vertex.uv, vertex.color});
    upload(GL_ARRAY_BUFFER, buffers.vertices, vertices, GL_STATIC_DRAW);
    upload(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, mesh.indices, GL_STATIC_DRAW);
}

/// Into the bound texture. One that is patched is an atlas, whose cells smaller copies would blend together.
void uploadTexture(const Texture& texture) {
    const std::shared_ptr<const Bitmap> pixels = texture.bitmap();
    const Bitmap& bitmap = *pixels;
    texture.dropBitmap();
    const bool shrinks = texture.patches().empty() && bitmap.pixels.size() > 1;
    const GLint wrap = texture.wrap() == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (shrinks) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void uploadPatches(const Texture& texture) {
    for (const auto& [corner, bitmap] : texture.patches())
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    texture.dropPatches();
}

} // namespace

Device::Device() : white_(whiteTexture()), flushEvery_(drawsOnProcessor() ? SoftwareBatch : 0) {}

void Device::bind(Unit unit, const TextureRef& texture) {
    if (!texture) return bind(unit, white_);
    auto& entry = textures_[texture.get()];
    bindTexture(unit, entry.copy);
    if (entry.source.expired()) {
        uploadTexture(*texture);
        entry.source = texture;
    }
    uploadPatches(*texture);
    if (texture->streamed()) {
        std::erase(streamed_, texture.get());
        streamed_.push_back(texture.get());
    }
}

bool Device::canBind(const TextureRef& texture) const {
    return !texture || !texture->streamed() || textures_.contains(texture.get()) || texture->ready();
}

const MeshBuffers& Device::buffersOf(const MeshRef& mesh, bool withTangents) {
    auto& entry = meshes_[mesh.get()];
    entry.lastUsed = seconds_;
    if (entry.source.expired()) {
        uploadMesh(*mesh, entry.copy);
        entry.copy.tangents.reset();
        entry.source = mesh;
    }
    if (withTangents && !entry.copy.tangents)
        upload(GL_ARRAY_BUFFER, entry.copy.tangents.emplace(), tangentsOf(*mesh), GL_STATIC_DRAW);
    return entry.copy;
}

void Device::sweep(double clock) {
    // A new scene starts its clock again from 0.
    seconds_ += std::max(0.0, clock - lastClock_);
    lastClock_ = clock;
    const auto orphaned = [](const auto& item) { return item.second.source.expired(); };
    std::erase_if(meshes_, [&](const auto& item) {
        return orphaned(item) || seconds_ - item.second.lastUsed > MeshPatience;
    });
    std::erase_if(textures_, orphaned);
    std::erase_if(streamed_, [this](const Texture* texture) { return !textures_.contains(texture); });
    for (; streamed_.size() > MostStreamed; streamed_.erase(streamed_.begin()))
        textures_.erase(streamed_.front());
}

void Device::drawTriangles(std::size_t firstIndex, std::size_t indexCount, int copies) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            bytesIn(firstIndex * sizeof(std::uint32_t)), copies);
    const int triangles = static_cast<int>(indexCount / 3) * copies;
    ++stats.drawCalls;
    stats.triangles += triangles;
    if (flushEvery_ == 0) return;
    unflushed_ += triangles;
    if (unflushed_ >= flushEvery_) {
        glFlush();
        unflushed_ = 0;
    }
}

void Device::drawScreen() {
    glBindVertexArray(noInputs_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

} // namespace engine::gl
