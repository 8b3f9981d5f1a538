/*
 * Builds the landscape round the title scene: one mesh of hills and twelve wedges of houses and
 * trees, each added to the object with a renderer of its own. `ground` gives the height for both,
 * so the houses stand on the hills; a change to its shape moves them together. The layout is
 * random but comes from a fixed seed.
 */
#include "art/title/horizon.h"

#include "art/common/mesh_builder.h"
#include "engine/math/easing.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

constexpr float Nearest = 10, Farthest = 330;
/// The houses are cut into slices, so that those behind the camera are not drawn.
constexpr int Sectors = 12;
constexpr Color Walls[]{rgb(0xFFD98A), rgb(0xF79C8B), rgb(0x8FD9CF), rgb(0xE58A4E), rgb(0xE58A4E),
                        rgb(0xFFF3DA), rgb(0xB9A8EE), rgb(0xF7B8D0), rgb(0x8FC3F2)};

/// `bearing` is in radians.
Vec3 ground(float bearing, float distance) {
    // Whole multiples of the bearing make the outline meet itself after a full turn. `near` stays
    // between 0.1 and 1, `far` between 0.2 and 1.
    const float near = 0.55f + 0.3f * std::sin(3 * bearing + 1) + 0.15f * std::sin(7 * bearing);
    const float far = 0.6f + 0.25f * std::sin(5 * bearing + 4) + 0.15f * std::sin(11 * bearing + 2);
    // Flat up to 70 m, then a first range that reaches its full height at 175 m and a second that
    // climbs from 210 m to the edge.
    const float height = 30 * near * glm::smoothstep(70.0f, 175.0f, distance) +
                         62 * far * glm::smoothstep(210.0f, Farthest, distance);
    return {std::sin(bearing) * distance, height, std::cos(bearing) * distance};
}

MeshRef modelHills() {
    MeshBuilder b;
    b.surface({120, 16}, [](float u, float v) { return ground(u * 2 * Pi, blend(Farthest, Nearest, v)); });
    for (Vertex& vertex : b.mesh().vertices) {
        const float distance = glm::length(Vec2(vertex.position.x, vertex.position.z));
        vertex.color =
            toBytes(blend(rgb(0x63B14A), rgb(0x2F8A62), glm::smoothstep(150.0f, 260.0f, distance)));
    }
    return b.finish();
}

/// Only what shows from the middle of the ring, which lies toward -z.
void modelHouse(MeshBuilder& b, Random& random) {
    const int storeys = random.between(1, 3);
    const float half = random.real(2.4f, 3.6f), height = 2.6f * float(storeys) + 0.6f;
    b.color = random.pick(Walls);
    // The walls reach 2 m below the ground, so that no gap opens under a house on a slope.
    b.box({0, height / 2 - 1, 0}, {2 * half, height + 2, 5});
    b.color = rgb(0x39558C);
    for (int window = 0; window < 2 * storeys; ++window) {
        const int storey = window / 2;
        // Even windows go left and odd ones right, two to a storey. They sit 0.1 in front of the
        // wall at -2.5, so the two surfaces do not flicker through each other.
        const Vec3 at(half * (window % 2 ? 0.45f : -0.45f), 1.2f + 2.6f * float(storey), -2.6f);
        b.quad(at + Vec3(-0.6f, 0, 0), at + Vec3(-0.6f, 1.2f, 0), at + Vec3(0.6f, 1.2f, 0),
               at + Vec3(0.6f, 0, 0));
    }
    // Half the houses have a flat roof with a blue box on it and skip the pitched roof below.
    if (random.chance(0.5f)) {
        b.color = rgb(0x2479D8);
        return b.box({half / 2, height + 0.6f, -1}, {1.6f, 1.2f, 1.6f});
    }
    b.color = rgb(0xD4593A);
    const Vec3 peak(0, height + 1.7f, 0), left(-half - 0.4f, height, -3), right(half + 0.4f, height, -3),
        depth(0, 0, 6);
    // A front and two sides meet in one point; the back is left open because it faces away from
    // the viewer.
    b.triangle(left, peak, right);
    b.triangle(left + depth, peak, left);
    b.triangle(right, peak, right + depth);
}

void modelTree(MeshBuilder& b, Random& random) {
    const float size = random.real(2.6f, 4.2f);
    b.color = blend(rgb(0x2F8F3F), rgb(0x7CC243), random.real(0, 1));
    b.ellipsoid({0, size * 0.9f, 0}, {size * 1.15f, size, size * 1.15f}, 8, 4);
}

MeshRef modelSector(int sector, Random& random) {
    MeshBuilder b;
    for (int plot = 0; plot < 90; ++plot) {
        const float bearing = (float(sector) + random.real(0, 1)) * 2 * Pi / Sectors;
        // The root of an even spread of squares gives each patch of ground the same chance. Half
        // the plots lie beyond about 129 m; an even spread of distances would crowd them toward
        // the middle.
        const float distance = std::sqrt(random.real(38 * 38, 178 * 178));
        // Turning by the bearing points the house's -z side at the centre, give or take 35
        // degrees.
        const Pose pose{ground(bearing, distance), euler(0, glm::degrees(bearing) + random.real(-35, 35), 0)};
        b.within(pose, [&] { random.chance(0.72f) ? modelHouse(b, random) : modelTree(b, random); });
    }
    return b.finish();
}

struct Horizon {
    explicit Horizon(Library&) {
        // One generator runs through all the sectors in turn, so an extra draw in one changes
        // every sector after it.
        Random random(11);
        for (int sector = 0; sector < Sectors; ++sector) meshes.push_back(modelSector(sector, random));
        meshes.push_back(modelHills());
    }

    std::vector<MeshRef> meshes;
};

} // namespace

void addTitleHorizon(Object& object, Library& library) {
    const MaterialRef plain = makeMaterial();
    for (const MeshRef& mesh : library.kit<Horizon>().meshes)
        object.add<MeshRenderer>(mesh, plain).castsShadow = false;
}

} // namespace art
