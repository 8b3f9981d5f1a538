#pragma once

#include "engine/render/mesh.h"

#include <functional>
#include <initializer_list>
#include <span>

namespace art {

using namespace engine;

/// A rectangle of a texture, from its top left to its bottom right.
struct UvRect {
    Vec2 min{0};
    Vec2 max{1};

    Vec2 at(Vec2 fraction) const { return min + (max - min) * fraction; }
};

/// Models a mesh from simple shapes. Each shape takes the frame, colour, tint and texture rectangle that
/// are set when it is added. Corners are given clockwise, as seen from the front.
class MeshBuilder {
public:
    Color color = color::White;
    /// See `Vertex::tint`.
    std::uint32_t tint = 0;
    /// Each face is mapped onto this.
    UvRect uv;
    /// From the coordinates that shapes are given in to the mesh's own. It may mirror.
    Mat4 frame{1};

    /// Calls `model` with the frame moved to a pose within the current one.
    template <class Model>
    void within(const Pose& pose, Model&& model, Vec3 scale = Vec3(1)) {
        const Mat4 outer = frame;
        frame *= matrixOf(pose.position, pose.rotation, scale);
        model();
        frame = outer;
    }

    /// Calls `model` twice: as it is, and mirrored in x.
    template <class Model>
    void onBothSides(Model&& model) {
        model();
        within({}, model, {-1, 1, 1});
    }

    /// `place` is the point within the texture rectangle, 0..1. Returns the vertex's index.
    std::uint32_t vertex(Vec3 position, Vec3 normal, Vec2 place = {});
    void face(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    void triangle(Vec3 a, Vec3 b, Vec3 c);
    void quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    void box(Vec3 centre, Vec3 size);
    /// A smooth sheet of `cells` quads through `point(u, v)`, both in 0..1. Seen from the front, u runs
    /// right and v runs down.
    void surface(IVec2 cells, const std::function<Vec3(float u, float v)>& point);
    /// Spins an outline of (radius, height) points, listed from the top down, about the y axis.
    void lathe(std::span<const Vec2> outline, int sides);
    void lathe(std::initializer_list<Vec2> outline, int sides) {
        lathe({outline.begin(), outline.size()}, sides);
    }
    /// A round bar with flat ends, which may taper.
    void rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8);
    void rod(Vec3 from, Vec3 to, float radius) { rod(from, to, radius, radius, 6); }
    void ellipsoid(Vec3 centre, Vec3 radii, int sides = 10, int rings = 6);
    /// A ring about the y axis.
    void torus(float radius, float thickness, int sides = 16, int ringSides = 6);
    /// Adds a finished mesh, with its own colours times the current one.
    void append(const Mesh& other);

    /// The mesh so far, for touching up vertices.
    Mesh& mesh() { return mesh_; }
    /// Measures the bounds and hands the mesh over, leaving the builder empty.
    MeshRef finish();

private:
    void disc(float radius, float height, bool facingUp, int sides);

    Mesh mesh_;
};

} // namespace art
