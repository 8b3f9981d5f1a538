#pragma once

#include "engine/physics/geometry.h"
#include "engine/render/mesh.h"

class btBvhTriangleMeshShape;
class btTriangleMesh;

namespace engine::physics {

/// A mesh's triangles in world coordinates, sorted for searching by place.
class TriangleTree {
public:
    TriangleTree(const Mesh& mesh, const Mat4& matrix);
    ~TriangleTree();

    const Mat4& matrix() const { return matrix_; }
    const Bounds& bounds() const { return bounds_; }
    /// Null if the mesh has no triangles.
    btBvhTriangleMeshShape* shape() const { return shape_.get(); }

    /// Adds the triangles that may touch the bounds.
    void collect(const Bounds& near, std::vector<Piece>& pieces) const;
    /// Adds the triangles that may touch the capsule.
    void collect(const Capsule& near, std::vector<Piece>& pieces) const;

private:
    Mat4 matrix_;
    Bounds bounds_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

} // namespace engine::physics
