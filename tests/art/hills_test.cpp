#include "art/district/hills.h"
#include "art/district/textures.h"

#include <gtest/gtest.h>
#include <optional>

using namespace art;

namespace {

/// The houses stand on the hillside within this many metres of the district's edge, all round.
constexpr float District = 256, Reach = 110;

struct Triangle {
    std::array<Vertex, 3> corners;

    Vec3 normal() const {
        const Vec3 cross =
            glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        return glm::normalize(cross);
    }
    /// Where a vertical line through a point meets it, with the weights of the corners there.
    std::optional<Vec3> weightsAt(Vec2 point) const {
        const auto flat = [&](int i) { return Vec2(corners[i].position.x, corners[i].position.z); };
        const Vec2 a = flat(0), b = flat(1), c = flat(2);
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-6f) return std::nullopt;
        const float u = ((b.x - point.x) * (c.y - point.y) - (c.x - point.x) * (b.y - point.y)) / area;
        const float v = ((c.x - point.x) * (a.y - point.y) - (a.x - point.x) * (c.y - point.y)) / area;
        if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
        return Vec3(u, v, 1 - u - v);
    }
    template <class Field>
    auto blend(Vec3 weights, Field field) const {
        return field(corners[0]) * weights.x + field(corners[1]) * weights.y + field(corners[2]) * weights.z;
    }
};

/// The triangles of some meshes, found by a vertical line through them.
class Survey {
public:
    explicit Survey(std::span<const MeshRef> meshes) {
        for (const MeshRef& mesh : meshes) {
            for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
                Triangle triangle{{mesh->vertices[mesh->indices[i]], mesh->vertices[mesh->indices[i + 1]],
                                   mesh->vertices[mesh->indices[i + 2]]}};
                Vec2 low(1e9f), high(-1e9f);
                for (const Vertex& corner : triangle.corners) {
                    low = glm::min(low, Vec2(corner.position.x, corner.position.z));
                    high = glm::max(high, Vec2(corner.position.x, corner.position.z));
                }
                triangles_.push_back(triangle);
                for (int x = cell(low.x); x <= cell(high.x); ++x)
                    for (int z = cell(low.y); z <= cell(high.y); ++z)
                        if (inGrid(x, z)) grid_[index(x, z)].push_back(triangles_.size() - 1);
            }
        }
    }

    const std::vector<Triangle>& triangles() const { return triangles_; }

    /// The highest triangle over a point, and the weights of its corners there.
    std::optional<std::pair<const Triangle*, Vec3>> topAt(Vec2 point) const {
        std::optional<std::pair<const Triangle*, Vec3>> top;
        float highest = -1e9f;
        if (!inGrid(cell(point.x), cell(point.y))) return top;
        for (const std::size_t i : grid_[index(cell(point.x), cell(point.y))]) {
            const Triangle& triangle = triangles_[i];
            const std::optional<Vec3> weights = triangle.weightsAt(point);
            if (!weights) continue;
            const float height = triangle.blend(*weights, [](const Vertex& v) { return v.position.y; });
            if (height > highest) {
                highest = height;
                top = {{&triangle, *weights}};
            }
        }
        return top;
    }

private:
    static constexpr float Cell = 4, Low = -Reach - 40;
    static constexpr int Cells = int((District + 2 * (Reach + 40)) / Cell);
    static int cell(float at) { return static_cast<int>(std::floor((at - Low) / Cell)); }
    static bool inGrid(int x, int z) { return x >= 0 && z >= 0 && x < Cells && z < Cells; }
    static std::size_t index(int x, int z) { return std::size_t(z) * Cells + x; }

    std::vector<Triangle> triangles_;
    std::vector<std::vector<std::size_t>> grid_ = std::vector<std::vector<std::size_t>>(Cells * Cells);
};

/// Outside the district, on the part of the hillside where houses stand.
bool onTheHillside(Vec3 point) {
    const float out = std::max({-point.x, -point.z, point.x - District, point.z - District});
    return out > 2 && out < Reach;
}

struct TheHills : testing::Test {
    static const Hills& hills() {
        static const Hills shared = modelHills();
        return shared;
    }
    static const Bitmap& sheet() {
        static Library library;
        static const std::shared_ptr<const Bitmap> shared = library.kit<DistrictTextures>().sheet->bitmap();
        return *shared;
    }
    const Survey houses{hills().settlements};
    const Survey ground{hills().slopes};

    std::optional<float> heightAt(Vec2 point) const {
        const auto top = ground.topAt(point);
        if (!top) return std::nullopt;
        return top->first->blend(top->second, [](const Vertex& v) { return v.position.y; });
    }
    /// The fall of the ground, in metres a metre, measured across a few metres.
    std::optional<Vec2> downhillAt(Vec2 point) const {
        constexpr float Across = 4;
        const auto west = heightAt(point - Vec2(Across, 0)), east = heightAt(point + Vec2(Across, 0));
        const auto south = heightAt(point - Vec2(0, Across)), north = heightAt(point + Vec2(0, Across));
        if (!west || !east || !south || !north) return std::nullopt;
        return Vec2(*west - *east, *south - *north) / (2 * Across);
    }
};

/// The colour of a surface, as the light and the eye would find it without shading: 0 to 1.
Vec3 colourOf(const Triangle& triangle, Vec3 weights, const Bitmap& sheet) {
    const Vec2 uv = triangle.blend(weights, [](const Vertex& v) { return v.uv; });
    const IVec2 texel = glm::clamp(IVec2(uv * Vec2(sheet.size)), IVec2(0), sheet.size - 1);
    return Vec3(triangle.corners[0].color) / 255.0f * Vec3(sheet.at(texel.x, texel.y)) / 255.0f;
}

/// As light as whitewash and with hardly a hue: the walls' palest plaster, or bare concrete left white.
bool isPale(Vec3 colour) {
    const float lightest = std::max({colour.r, colour.g, colour.b});
    const float darkest = std::min({colour.r, colour.g, colour.b});
    return darkest > 0.72f && lightest - darkest < 0.2f;
}

TEST_F(TheHills, SeenFromAboveTheHillsideHousesShowRoofsAndNotPaleSquares) {
    constexpr float Step = 1; // metres between the lines of sight
    int seen = 0, pale = 0;
    for (float x = -Reach; x < District + Reach; x += Step) {
        for (float z = -Reach; z < District + Reach; z += Step) {
            if (!onTheHillside({x, 0, z})) continue;
            const auto top = houses.topAt({x, z});
            if (!top) continue;
            ++seen;
            pale += isPale(colourOf(*top->first, top->second, sheet()));
        }
    }
    ASSERT_GT(seen, 20000);
    EXPECT_LT(float(pale) / float(seen), 0.01f) << pale << " of " << seen << " square metres are pale";
}

TEST_F(TheHills, TheHillsideHousesStandAlongTheContourOfTheSlope) {
    constexpr float Tolerance = 20; // degrees
    constexpr float Steep = 0.2f;   // of rise to run: where the slope has a contour to follow
    int walls = 0, askew = 0;
    for (const Triangle& triangle : houses.triangles()) {
        const Vec3 facing = triangle.normal();
        const Vec3 foot = triangle.blend(Vec3(1 / 3.0f), [](const Vertex& v) { return v.position; });
        if (!(std::abs(facing.y) < 0.02f) || !onTheHillside(foot)) continue;
        const std::optional<Vec2> downhill = downhillAt({foot.x, foot.z});
        if (!downhill || glm::length(*downhill) < Steep) continue;
        ++walls;
        // A wall faces down the slope, across it or up it.
        const float turn =
            glm::degrees(std::atan2(facing.x, facing.z) - std::atan2(downhill->x, downhill->y));
        const float off = std::abs(std::remainder(turn, 90.0f));
        askew += off > Tolerance;
    }
    ASSERT_GT(walls, 2000);
    EXPECT_LT(float(askew) / float(walls), 0.05f) << askew << " of " << walls << " walls are askew";
}

} // namespace
