/*
 * Builds the skinned mesh of a person from rings, sheets and simple solids, at one of three levels
 * of detail. `cut` takes the wanted stretch of a profile, `wrap` drops the rings that the level
 * does without, and `sheet` turns the rest into faces. Each shape is painted and tied to bones by
 * the `pattern` and `rigging` of that moment, so both must be set first. Prints and rays need a
 * patch that is already in the mesh.
 */
#include "art/people/sculptor.h"

#include "engine/math/easing.h"

#include <array>
#include <utility>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace art {
namespace {

/// Holds a person in any pose, from lying down to reaching up.
constexpr Bounds Reach{{-0.9f, -0.3f, -1.2f}, {0.9f, 2.1f, 1}};

// A vector of next to no length gives zero, so a face without area adds nothing to the normals of
// its corners.
Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-9f ? vector / length : Vec3();
}

} // namespace

// The direction is stretched until |x|^s + |y|^s is 1, and then scaled to the section. At 45
// degrees a squareness of 2 reaches 0.71 of the width and depth, and 4 reaches 0.84, which fills
// out the corners. Angle 90 is on the -x side.
Vec3 Section::point(float angle, float squareness) const {
    const Vec2 way{-std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
    const float norm = std::pow(std::abs(way.x), squareness) + std::pow(std::abs(way.y), squareness);
    const Vec2 edge = way / std::pow(norm, 1 / squareness) * Vec2(width, way.y > 0 ? front : back);
    return Vec3(x, y, z) + euler(0, 0, tilt) * Vec3(edge.x, 0, edge.y);
}

Section Section::padded(float by) const {
    return {y, width + by, front + by, back + by, keptTo, x, z, tilt};
}

// Needs at least two sections, at different heights. Between sections at 1.4 and 1.2, a height of
// 1.25 takes 0.75 of the lower one. Past either end, the end section's shape is used at the height
// asked for.
Section sectionAt(const Profile& profile, float y) {
    auto below = profile.begin() + 1;
    while (below + 1 != profile.end() && below->y > y) ++below;
    const Section& above = below[-1];
    const float t = std::clamp((above.y - y) / (above.y - below->y), 0.0f, 1.0f);
    Section section{y, 0, 0, 0};
    for (const auto field :
         {&Section::width, &Section::front, &Section::back, &Section::x, &Section::z, &Section::tilt})
        section.*field = blend(above.*field, (*below).*field, t);
    return section;
}

// The heights must run downward. A section of the profile less than 12 mm above the last cut is
// dropped, which spares the mesh a sliver of a row. Cuts between the first and the last are marked
// `Middle`, so the far mesh goes without them.
Profile cut(const Profile& profile, std::initializer_list<float> heights, float padding) {
    constexpr float TooClose = 0.012f;
    Profile part;
    for (const float height : heights) {
        const bool inner = !part.empty() && height != std::rbegin(heights)[0];
        for (const Section& section : profile)
            if (!part.empty() && section.y < part.back().y - 1e-4f &&
                section.y > height + (inner ? 1e-4f : TooClose))
                part.push_back(section.padded(padding));
        part.push_back(sectionAt(profile, height).padded(padding));
        if (inner) part.back().keptTo = Detail::Middle;
    }
    return part;
}

int Sculptor::choose(int near, int middle, int far) const {
    return std::array{near, middle, far}[static_cast<std::size_t>(detail)];
}

std::uint32_t Sculptor::add(Vec3 position, Vec3 normal, Paint paint, const BoneWeights& weights) {
    mesh_.vertices.push_back({position, normal, {}, toBytes(paint.color), paint.tint});
    mesh_.skin.push_back(weights);
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

// Callers may give the corners in either order, but the vertices must already have their normals.
// `onBothSides` relies on this to turn its mirrored faces the right way out.
void Sculptor::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& at = mesh_.vertices;
    const Vec3 facing = glm::cross(at[b].position - at[a].position, at[c].position - at[a].position);
    if (glm::length(facing) < 1e-8f) return;
    if (glm::dot(facing, at[a].normal + at[b].normal + at[c].normal) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

Sculptor::Patch Sculptor::sheet(Grid grid, const std::function<Vec3(float, float)>& point) {
    struct Knot {
        Vec3 position;
        Vec3 normal{};
        /// The vertex that was last made here, which the next face shares if it has the same paint.
        std::optional<Paint> paint;
        std::uint32_t vertex = 0;
    };
    // A round sheet has no knots at u = 1. With 8 columns, cell 15 is in row 1, and its left and
    // right columns are 7 and 0.
    const int across = grid.round ? grid.columns : grid.columns + 1;
    std::vector<Knot> knots;
    for (int row = 0; row <= grid.rows; ++row)
        for (int column = 0; column < across; ++column)
            knots.push_back({point(float(column) / float(grid.columns), float(row) / float(grid.rows))});

    std::vector<std::array<Knot*, 4>> quads;
    for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
        Knot* top = &knots[cell / grid.columns * across];
        const int left = cell % grid.columns;
        const int right = (left + 1) % across;
        const auto& quad = quads.emplace_back(
            std::array{top + across + left, top + left, top + right, top + across + right});
        // The cross product of the diagonals points outward as long as u runs right and v down.
        // Each face with an area counts the same, whatever its size.
        const Vec3 facing =
            glm::cross(quad[2]->position - quad[0]->position, quad[3]->position - quad[1]->position);
        for (Knot* knot : quad) knot->normal += directionOf(facing);
    }

    const std::size_t first = mesh_.indices.size();
    for (const auto& quad : quads) {
        const Vec3 middle =
            (quad[0]->position + quad[1]->position + quad[2]->position + quad[3]->position) / 4.0f;
        // A face has one paint. A knot between two paints becomes two vertices with the same
        // normal, so the colour changes sharply while the shading stays smooth.
        const Paint paint = pattern(middle);
        for (Knot* knot : quad)
            if (std::exchange(knot->paint, paint) != paint)
                knot->vertex = add(knot->position, directionOf(knot->normal), paint, rigging(knot->position));
        // The diagonals are mirrored about the middle of the body, so that both halves shade alike.
        const int split = middle.x < 0 ? 0 : 1;
        triangle(quad[split]->vertex, quad[split + 1]->vertex, quad[split + 2]->vertex);
        triangle(quad[split]->vertex, quad[split + 2]->vertex, quad[(split + 3) % 4]->vertex);
    }
    return {first, mesh_.indices.size()};
}

Sculptor::Patch Sculptor::wrap(const Profile& profile, int sides,
                               const std::function<Vec3(const Section&, float)>& point) {
    // A `Near` ring is left out of the middle and far meshes. At least two sections must remain,
    // or there is no row to build.
    Profile kept = profile;
    std::erase_if(kept, [&](const Section& section) { return section.keptTo < detail; });
    const int rows = static_cast<int>(kept.size()) - 1;
    return sheet({sides, rows},
                 [&](float u, float v) { return point(kept[std::lround(v * float(rows))], 360 * u); });
}

Sculptor::Patch Sculptor::loft(const Profile& profile, int sides, float squareness, const Pose& frame) {
    return wrap(profile, sides, [&](const Section& section, float angle) {
        return frame * section.point(angle, squareness);
    });
}

// Only positions, normals and faces are taken from the builder. Paint is chosen for each vertex
// here, not for each face as in `sheet`.
void Sculptor::shapes(const std::function<void(MeshBuilder&)>& model) {
    MeshBuilder builder;
    model(builder);
    const Mesh& made = builder.mesh();
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const Vertex& each : made.vertices)
        add(each.position, each.normal, pattern(each.position), rigging(each.position));
    for (std::size_t i = 0; i < made.indices.size(); i += 3)
        triangle(first + made.indices[i], first + made.indices[i + 1], first + made.indices[i + 2]);
}

void Sculptor::onBothSides(const std::function<void()>& model) {
    const std::size_t firstVertex = mesh_.vertices.size();
    const std::size_t firstIndex = mesh_.indices.size();
    model();
    const auto added = static_cast<std::uint32_t>(mesh_.vertices.size() - firstVertex);
    for (std::size_t i = firstVertex; i < firstVertex + added; ++i) {
        // Where the halves meet, they shade as one.
        if (Vertex& own = mesh_.vertices[i]; std::abs(own.position.x) < 1e-4f)
            own.normal = directionOf(own.normal * Vec3(1e-3f, 1, 1));
        Vertex& twin = mesh_.vertices.emplace_back(Vertex(mesh_.vertices[i]));
        twin.position.x *= -1;
        twin.normal.x *= -1;
        BoneWeights& weights = mesh_.skin.emplace_back(BoneWeights(mesh_.skin[i]));
        for (int slot = 0; slot < 4; ++slot) weights.bones[slot] = bone::left(bone::Id(weights.bones[slot]));
    }
    // With 100 vertices before and 40 added, vertex 105 has its twin at 145. `end` is read once,
    // because `triangle` lengthens the list during the loop.
    for (std::size_t i = firstIndex, end = mesh_.indices.size(); i < end; i += 3)
        triangle(mesh_.indices[i] + added, mesh_.indices[i + 1] + added, mesh_.indices[i + 2] + added);
}

void Sculptor::print(Patch onto, float facing, float lift, IVec2 cells,
                     const std::function<Mark(float, float)>& mark) {
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (int column = 0; column <= cells.x; ++column) {
        for (int row = 0; row <= cells.y; ++row) {
            const auto [at, weights] =
                mark(2 * float(column) / float(cells.x) - 1, float(row) / float(cells.y));
            // The ray starts on the plane z = 0, so a mark has to lie within the outline of the
            // patch there.
            const Vertex under = exit(onto, {at, 0}, axis::Forward * facing);
            add(under.position + axis::Forward * facing * lift, under.normal, pattern(under.position),
                weights.value_or(rigging(under.position)));
        }
    }
    const auto next = static_cast<std::uint32_t>(cells.y + 1);
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        // Points are stored column by column, `next` to a column. With 2 by 2 cells, cell 3 has
        // its corner at first + 4.
        const std::uint32_t corner = first + cell / cells.y * next + cell % cells.y;
        triangle(corner, corner + 1, corner + next);
        triangle(corner + 1, corner + next + 1, corner + next);
    }
}

// The farthest crossing wins, so folds that lie further in are passed by. A ray that meets nothing
// gives back its start, with its direction as the normal.
Vertex Sculptor::exit(Patch patch, Vec3 from, Vec3 direction) const {
    // Just off the middle plane, where a ray could slip between two faces.
    from += Vec3(1e-5f, 2e-5f, 0);
    Vertex farthest{from, direction};
    float reach = 0;
    for (std::size_t i = patch.first; i < patch.end; i += 3) {
        const auto corner = [&](int k) -> const Vertex& { return mesh_.vertices[mesh_.indices[i + k]]; };
        Vec2 share;
        float distance = 0;
        if (!glm::intersectRayTriangle(from, direction, corner(0).position, corner(1).position,
                                       corner(2).position, share, distance) ||
            distance <= reach)
            continue;
        reach = distance;
        farthest = {from + direction * distance,
                    directionOf(corner(0).normal * (1 - share.x - share.y) + corner(1).normal * share.x +
                                corner(2).normal * share.y)};
    }
    return farthest;
}

MeshRef Sculptor::finish() {
    // Set rather than measured: the vertices are in the pose as modelled, and a raised arm would
    // leave a box that was fitted to them.
    mesh_.bounds = Reach;
    // A copy has none of the spare room that the lists took on as they grew.
    return std::make_shared<Mesh>(mesh_);
}

} // namespace art
