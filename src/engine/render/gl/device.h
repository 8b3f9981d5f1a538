#pragma once

#include "engine/render/frame_drawer.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/mesh.h"

#include <optional>
#include <unordered_map>

namespace engine::gl {

/// A vertex as the GPU keeps it.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color8 color;
};

struct MeshTangent {
    /// The way in which u grows, and in w whether v grows along (1) or against (-1) normal x tangent.
    Vec4 alongU;
};

struct MeshBuffers {
    Buffer vertices, indices;
    /// Only of a mesh that has been drawn with a normal map.
    std::optional<Buffer> tangents;
};

/// What all passes share: the shaders, the GPU's copies of meshes and textures, and the count of draws.
class Device {
public:
    Device();

    Shaders shaders;
    DrawStats stats;

    /// Uploads it first if need be. No texture counts as a white one.
    void bind(Unit unit, const TextureRef& texture);
    /// Whether `bind` would not have to wait for a streamed texture to be painted.
    bool canBind(const TextureRef& texture) const;
    const MeshBuffers& buffersOf(const MeshRef& mesh, bool withTangents);
    /// Frees the copies of meshes and textures that no longer exist, and of meshes and streamed textures
    /// long unseen. `clock` is the scene's real time in seconds.
    void sweep(double clock);

    /// From the bound buffers. On a driver that draws on the processor, every so many triangles are handed
    /// over at once, so that its threads fill the first while the rest are still being set up.
    void drawTriangles(std::size_t firstIndex, std::size_t indexCount, int copies = 1);
    /// Covers the viewport; the shader makes its own corners.
    void drawScreen();

private:
    template <class Source, class Copy>
    struct Entry {
        /// Also tells a new source from a dead one that had the same address.
        std::weak_ptr<const Source> source;
        Copy copy;
        /// For a mesh: when it was last drawn, in the device's seconds.
        double lastUsed = 0;
    };

    std::unordered_map<const Mesh*, Entry<Mesh, MeshBuffers>> meshes_;
    std::unordered_map<const Texture*, Entry<Texture, TextureName>> textures_;
    /// Keys of `textures_`, the last bound last.
    std::vector<const Texture*> streamed_;
    TextureRef white_;
    /// Real seconds over all scenes, and the clock of the scene last swept.
    double seconds_ = 0, lastClock_ = 0;
    VertexArray noInputs_;
    /// The triangles handed over at a time, 0 for all at once at the end; and those not handed over yet.
    int flushEvery_ = 0, unflushed_ = 0;
};

} // namespace engine::gl
