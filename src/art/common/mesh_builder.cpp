/*
 * Turns simple shapes into the vertices and triangles of one growing mesh. Shapes work out points
 * and normals in their own coordinates, `vertex` carries these through the current frame, and
 * `face` keeps the winding right. Indices count from the start of the whole mesh, so a shape notes
 * the index of its first vertex before it joins any.
 */
#include "art/common/mesh_builder.h"

#include <utility>

namespace art {
namespace {

// Too short a vector has no usable direction, and dividing by a zero length would give NaN.
Vec3 directionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

/// The way out from the y axis; as `turn` goes from 0 to 1, it moves right as seen from outside.
Vec3 outward(float turn) {
    return {std::cos(2 * Pi * turn), 0, std::sin(2 * Pi * turn)};
}

/// Joins the rows of vertices that begin at index `first`.
void joinGrid(MeshBuilder& builder, std::uint32_t first, IVec2 cells) {
    // A row has one vertex more than it has cells. With 3 cells across and `first` 0, the cell at
    // (1, 1) has its corners at 5, 6, 9 and 10.
    const auto row = static_cast<std::uint32_t>(cells.x + 1);
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            const std::uint32_t topLeft = first + y * row + x;
            builder.face(topLeft + row, topLeft, topLeft + 1);
            builder.face(topLeft + row, topLeft + 1, topLeft + row + 1);
        }
    }
}

} // namespace

std::uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Vec2 place) {
    // The inverse transpose keeps normals square to the surface under uneven scaling. Scaled by
    // (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still square to the edge (1, -1, 0),
    // now (2, -1, 0). No scale may be zero, as there would be no inverse.
    const Vec3 turned = glm::transpose(glm::inverse(glm::mat3(frame))) * normal;
    mesh_.vertices.push_back(
        {transformPoint(frame, position), directionOr(turned, axis::Up), uv.at(place), toBytes(color), tint});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::face(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A negative determinant means that the frame mirrors, which reverses the winding; swapping
    // two corners turns the front outward again.
    if (glm::determinant(glm::mat3(frame)) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const std::uint32_t first = vertex(a, normal, {0, 1});
    vertex(b, normal, {0.5f, 0});
    vertex(c, normal, {1, 1});
    face(first, first + 1, first + 2);
}

void MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    // Crossing the diagonals gives one normal for all four corners, even if they are not quite
    // flat or one side has no length.
    const Vec3 normal = glm::cross(topRight - bottomLeft, bottomRight - topLeft);
    // Added row by row from the top, the order that `joinGrid` relies on.
    const std::uint32_t first = vertex(topLeft, normal, {0, 0});
    vertex(topRight, normal, {1, 0});
    vertex(bottomLeft, normal, {0, 1});
    vertex(bottomRight, normal, {1, 1});
    joinGrid(*this, first, {1, 1});
}

void MeshBuilder::box(Vec3 centre, Vec3 size) {
    const auto side = [&](Vec3 out, Vec3 up) {
        const Vec3 right = glm::cross(out, up);
        // x and y are -1 or 1, so a size of (2, 4, 6) puts the corners 1, 2 and 3 from the centre
        // along the axes.
        const auto corner = [&](float x, float y) {
            return centre + (out + right * x + up * y) * size / 2.0f;
        };
        quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    };
    for (const float sign : {1.0f, -1.0f}) {
        side(axis::Right * sign, axis::Up);
        side(axis::Forward * sign, axis::Up);
        side(axis::Up * sign, axis::Forward);
    }
}

// Both cell counts must be at least 1, since they divide. `point` runs five times per vertex: once
// for the position and four times for the slopes.
void MeshBuilder::surface(IVec2 cells, const std::function<Vec3(float, float)>& point) {
    constexpr float Step = 2e-3f;
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 place = Vec2(x, y) / Vec2(cells);
            // The slope is taken just inside the edge, where a pole still has a width.
            const Vec2 in = glm::clamp(place, 2 * Step, 1 - 2 * Step);
            // `in` stays within 0.004..0.996, so these samples stay within 0.002..0.998 and never
            // leave the range that `point` expects.
            const Vec3 right = point(in.x + Step, in.y) - point(in.x - Step, in.y);
            const Vec3 down = point(in.x, in.y + Step) - point(in.x, in.y - Step);
            vertex(point(place.x, place.y), glm::cross(directionOr(right, {}), directionOr(down, {})), place);
        }
    }
    joinGrid(*this, first, cells);
}

// The outline needs at least two points. Each row ends on a copy of its first position, because
// the texture must reach 1 at the seam where it also starts at 0.
void MeshBuilder::lathe(std::span<const Vec2> outline, int sides) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    const int last = static_cast<int>(outline.size()) - 1;
    for (int row = 0; row <= last; ++row) {
        // The slope runs between a point's neighbours, which rounds the shading; a point listed
        // twice gives a hard edge instead. On a wall from (1, 2) to (1, 0), `down` is (0, -2) and
        // the normal points straight out.
        const Vec2 down = outline[std::min(row + 1, last)] - outline[std::max(row - 1, 0)];
        for (int side = 0; side <= sides; ++side) {
            const Vec2 place = Vec2(side, row) / Vec2(sides, last);
            const Vec3 out = outward(place.x);
            vertex(out * outline[row].x + axis::Up * outline[row].y, out * -down.y + axis::Up * down.x,
                   place);
        }
    }
    joinGrid(*this, first, {sides, last});
}

void MeshBuilder::disc(float radius, float height, bool facingUp, int sides) {
    // An end that tapers to a point needs no cap.
    if (radius <= 0) return;
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int side = 0; side < sides; ++side) {
        // The two ways of facing go round in opposite directions, so that both wind clockwise as
        // seen from their front.
        const Vec3 out = outward(float(facingUp ? -side : side) / float(sides));
        vertex(out * radius + axis::Up * height, facingUp ? axis::Up : -axis::Up,
               Vec2(out.x, -out.z) / 2.0f + 0.5f);
    }
    // A fan from the first corner: 6 sides make 4 triangles.
    for (int side = 2; side < sides; ++side) face(first, first + side - 1, first + side);
}

void MeshBuilder::rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const float length = glm::distance(from, to);
    // `lathe` and `disc` work about the y axis, so this pose puts the origin at `from` and lays y
    // along the rod, with `to` at height `length`.
    within({from, lookRotation(to - from) * euler(90, 0, 0)}, [&] {
        lathe({{toRadius, length}, {fromRadius, 0}}, sides);
        disc(toRadius, length, true, sides);
        disc(fromRadius, 0, false, sides);
    });
}

void MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides, int rings) {
    surface({sides, rings}, [&](float u, float v) {
        return centre + (outward(u) * std::sin(Pi * v) + axis::Up * std::cos(Pi * v)) * radii;
    });
}

void MeshBuilder::torus(float radius, float thickness, int sides, int ringSides) {
    // `thickness` is the full width of the tube: radius 5 and thickness 2 reach from 4 to 6.
    surface({sides, ringSides}, [&](float u, float v) {
        const float angle = 2 * Pi * v;
        return outward(u) * (radius + std::sin(angle) * thickness / 2) +
               axis::Up * std::cos(angle) * thickness / 2.0f;
    });
}

// `other` must not be this builder's own mesh, which grows during the loop. The frame and colour
// apply to the copy, but the current tint and texture rectangle do not.
void MeshBuilder::append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vertex& source : other.vertices) {
        Vertex& added = mesh_.vertices[vertex(source.position, source.normal)];
        added.uv = source.uv;
        added.color = toBytes(color * Color(source.color) / 255.0f);
        added.tint = source.tint;
    }
    // Going through `face` keeps the winding right when the frame mirrors.
    for (std::size_t i = 0; i < other.indices.size(); i += 3)
        face(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
}

MeshRef MeshBuilder::finish() {
    // Measured only now, so that vertices moved through `mesh()` are counted where they ended up.
    // The frame, colour, tint and texture rectangle stay set for the next mesh.
    for (const Vertex& each : mesh_.vertices) mesh_.bounds.include(each.position);
    mesh_.vertices.shrink_to_fit();
    mesh_.indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::exchange(mesh_, {}));
}

} // namespace art
