/*
 * Bakes a mesh into world-space triangles in a Bullet tree and hands out those near a region as
 * candidates for an exact test. The bounds grow only with triangles that are kept; if there are
 * none, no shape is built, and both searches rely on empty bounds overlapping nothing.
 */
#include "engine/physics/triangle_tree.h"

#include "engine/physics/bullet.h"

namespace engine::physics {

namespace {

struct Collector : btTriangleCallback {
    explicit Collector(std::vector<Piece>& into) : pieces(into) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        pieces.emplace_back(Triangle{fromBullet(corners[0]), fromBullet(corners[1]), fromBullet(corners[2])});
    }

    std::vector<Piece>& pieces;
};

} // namespace

TriangleTree::TriangleTree(const Mesh& mesh, const Mat4& matrix)
    : matrix_(matrix), triangles_(std::make_unique<btTriangleMesh>()) {
    // A mirror turns the corners round, and the front would face inward.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    // Indices left over after the last full three are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) {
            return transformPoint(matrix, mesh.vertices[mesh.indices[i + k]].position);
        };
        const Vec3 a = corner(0), b = corner(mirrored ? 2 : 1), c = corner(mirrored ? 1 : 2);
        // The cross product's length is twice the area, so triangles under 0.0000005 square metres
        // are left out, as their normals would be unreliable.
        if (glm::length(glm::cross(b - a, c - a)) < 1e-6f) continue;
        triangles_->addTriangle(toBullet(a), toBullet(b), toBullet(c));
        for (Vec3 point : {a, b, c}) bounds_.include(point);
    }
    // The shape refers to the triangles without copying them, so they must outlive it; the order
    // of the members sees to that.
    if (!bounds_.empty()) shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::collect(const Bounds& near, std::vector<Piece>& pieces) const {
    if (!bounds_.overlaps(near)) return;
    Collector collector(pieces);
    shape_->processAllTriangles(&collector, toBullet(near.min), toBullet(near.max));
}

void TriangleTree::collect(const Capsule& near, std::vector<Piece>& pieces) const {
    // Following the segment pays only when its bounds are mostly empty space.
    constexpr float Short = 3;
    const Bounds around = boundsOf(near);
    if (glm::distance(near.a, near.b) < Short) return collect(around, pieces);
    if (!bounds_.overlaps(around)) return;
    Collector collector(pieces);
    // Bullet sweeps a box, not a sphere, so some triangles near its corners may lie beyond the
    // radius.
    const btVector3 reach = toBullet(Vec3(near.radius + 0.01f));
    shape_->performConvexcast(&collector, toBullet(near.a), toBullet(near.b), -reach, reach);
}

} // namespace engine::physics
