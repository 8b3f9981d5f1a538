/*
 * Checks the winding and the normals of the builder's closed shapes, on both sides of the mirror.
 */
#include "art/common/mesh_builder.h"

#include <gtest/gtest.h>

using namespace art;

// The shapes are convex and centred on the origin, so an outward face has a positive dot product
// with its own corner. A shape placed elsewhere would break this test.
TEST(MeshBuilder, EveryClosedShapeFacesOutwardEvenWhenMirrored) {
    MeshBuilder builder;
    builder.onBothSides([&] {
        builder.box({}, {1, 2, 3});
        builder.ellipsoid({}, {1, 2, 3});
        builder.rod({-1, -1, -2}, {1, 1, 2}, 0.5f, 0.2f);
    });
    const MeshRef mesh = builder.finish();
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh->vertices[mesh->indices[i + k]]; };
        const Vec3 a = corner(0).position;
        const Vec3 front = glm::cross(corner(1).position - a, corner(2).position - a);
        if (glm::length(front) < 1e-5f) continue; // At a pole.
        ASSERT_GT(glm::dot(front, a), 0) << i;
        ASSERT_GT(glm::dot(front, corner(0).normal), 0) << i;
    }
}
