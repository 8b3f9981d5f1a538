/*
 * Lays out the whole district and turns it into renderers. modelDistrict fills a Site with
 * streets, houses, landmarks and back lots; showDistrict then finishes the site's mesh builders
 * and hangs the meshes under a parent object, along with the hills. Placement works through nested
 * site.at calls, so a model is written in its own coordinates. addProp takes the same path for a
 * single model, with a Site of its own and a limited sight.
 */
#include "art/district/district.h"

#include "art/district/furniture.h"
#include "art/district/hills.h"
#include "art/district/houses.h"
#include "art/district/landmarks.h"
#include "art/district/plants.h"
#include "art/district/shapes.h"
#include "art/district/streets.h"
#include "engine/render/mesh_renderer.h"

namespace art {
namespace {

using plan::PavementLevel;

constexpr float PropSight = 90;
/// Beyond this a chunk is drawn without its trim.
constexpr float TrimDistance = 20;

/// A row of houses along a line, from its left end to its right as seen from the street.
struct Frontage {
    // Swapping the two ends turns the row to face the other way, because addRow takes its heading
    // from the direction between them.
    Vec2 left;
    Vec2 right;
    float depth = 9;
};

/// The ring of houses that shuts the district in.
constexpr Frontage Ring[]{
    {{88, 34}, {12, 34}, 10},    {{128, 34}, {115.5f, 34}, 10}, {{244, 34}, {146, 34}, 10},
    {{234, 88}, {234, 34}, 10},  {{234, 234}, {234, 104}, 10},  {{168, 234}, {244, 234}, 10},
    {{12, 234}, {152, 234}, 10}, {{22, 168}, {22, 234}, 10},    {{22, 34}, {22, 152}, 10},
};

/// Round the yards of the southern blocks, with alleys between.
constexpr Frontage SouthernRows[]{
    {{38, 50}, {61, 50}}, {{68, 50}, {88, 50}},   {{58, 88}, {38, 88}},   {{88, 88}, {66, 88}},
    {{38, 74}, {38, 59}}, {{168, 50}, {189, 50}}, {{197, 50}, {218, 50}},
};

/// Round the north-western yard; the north-eastern one is laid out the same.
constexpr Frontage NorthernRows[]{
    {{38, 168}, {58.5f, 168}}, {{75, 168}, {88, 168}}, {{38, 209}, {38, 184}},
    {{88, 177}, {88, 192}},    {{60, 218}, {38, 218}}, {{88, 218}, {67, 218}},
};
// Carries the north-western yard at (64, 196) to (194, 196). The last two SlabHouses, at 63 and
// 193, are the same distance apart, so they must move with it.
constexpr Vec2 NorthEastOffset{130, 0};

constexpr std::array SlabHouses{plan::onPavement(111, 33, 180), plan::onPavement(88, 67.5f, 270),
                                plan::onPavement(63, 168), plan::onPavement(193, 168)};

/// Where each road out is closed, facing away from the district.
constexpr std::array RoadEnds{plan::onStreet(96, 13, 180), plan::onStreet(247, 96, 90),
                              plan::onStreet(160, 247, 0), plan::onStreet(9, 160, 270)};

void addRow(Site& site, const Frontage& row, Vec2 offset = {}) {
    const Vec2 along = row.right - row.left;
    // The row is placed by its middle and headed at right angles to its line. From (38, 50) to
    // (61, 50) it sits at (49.5, 50), is 23 long and is headed along (0, 0, 23).
    site.at({lift(row.left + along / 2.0f + offset, PavementLevel), headingTo({-along.y, 0, along.x})},
            [&] { addTerrace(site, glm::length(along), row.depth); });
}

void addYard(Site& site, Vec2 centre) {
    site.at(lift(centre, PavementLevel), 0, [&] {
        fill(site.ground(Ground::Grass), oval({-7, 3}, {6, 5}, 14, 0.08f), 0.02f);
        site.at({-8, 0, 4}, 0, [&] { addTree(site, 8); });
        site.at({-11, 0, -2}, 0, [&] { addPalm(site); });
        site.at({5, 0, 6}, 10, [&] { addWashing(site, 7); });
        site.at({-3, 0, 7}, 0, [&] { addBench(site); });
        scatter(site, around({-7, 3}, Vec2(7)), 0, 12, [&] { addTuft(site, site.random.chance(0.5f)); });
    });
}

/// What is seen behind the ring of houses, from the roofs and on the map.
void addBackLots(Site& site) {
    // The gaps between the lots, 88 to 104 on two sides and 152 to 168 on the others, are where
    // the roads at 96 and 160 run out.
    constexpr Plot Lots[]{{{-4, -4}, {88, 24}},     {{104, -4}, {260, 20}},   {{244, 20}, {260, 88}},
                          {{244, 104}, {260, 260}}, {{168, 244}, {244, 260}}, {{-4, 244}, {152, 260}},
                          {{-4, 168}, {12, 244}},   {{-4, 24}, {12, 152}}};
    // The small lift keeps the grass from lying in the same plane as anything at PavementLevel.
    for (const Plot& lot : Lots) mat(site.ground(Ground::Grass, rgb(0xC8D8C0)), lot, PavementLevel + 0.03f);
    constexpr Vec2 FarHouse{8.5f, 7};
    inBays(250, 11, [&](float x, float) {
        site.at({128 + x, PavementLevel, site.random.real(4, 9)}, 180, [&] {
            // Drawn once and used twice, so that the volume passed to keepViewOut is as tall as
            // the house.
            const int storeys = site.random.between(1, 3);
            addFarHouse(site.shell(cell::Plain), site.random, FarHouse, storeys);
            // Out of reach, but not out of the view of somebody turned back at the road's end.
            site.keepViewOut(around({}, FarHouse), 0, float(storeys) * StoreyHeight);
        });
    });
}

void addHouses(Site& site) {
    for (const Frontage& row : Ring) addRow(site, row);
    for (const Frontage& row : SouthernRows) addRow(site, row);
    // The same rows and yard are built twice, first in place and then moved by the offset.
    for (const Vec2 offset : {Vec2(), NorthEastOffset}) {
        for (const Frontage& row : NorthernRows) addRow(site, row, offset);
        addYard(site, Vec2(64, 196) + offset);
    }
    addYard(site, {62, 67});
    for (const plan::Spot& spot : SlabHouses) site.at(spot.pose(), [&] { addSlabHouse(site); });
    for (const plan::Spot& spot : RoadEnds) {
        site.at(spot.pose(), [&] {
            addBarrier(site);
            // The terrace closes the view behind the barrier. At 24 it is wider than the gap of 16
            // that the lots leave for the road.
            site.at({0, 0.3f, 5}, 0, [&] { addTerrace(site, 24, 8); });
        });
    }
}

/// A renderer of `coarse`, with `fine` added while the camera is near.
void show(Object& parent, MeshBuilder& coarse, MeshBuilder& fine, const MaterialRef& material,
          float sight = std::numeric_limits<float>::infinity()) {
    // The coarse mesh is finished first because it is needed twice, as the far level and as part
    // of the near one. The near mesh therefore holds everything, and the two are swapped rather
    // than drawn together.
    const MeshRef far = coarse.finish();
    // The builder may still hold the frame and colour of the last piece modelled. Both are reset
    // so that the coarse mesh is appended without being moved or tinted.
    fine.frame = Mat4(1);
    fine.color = color::White;
    fine.append(*far);
    const MeshRef near = fine.finish();
    // The near mesh includes the coarse one, so if it is empty there is nothing to draw at any
    // distance and no renderer is added.
    if (near->indices.empty()) return;
    auto& renderer = parent.add<MeshRenderer>(near, material);
    renderer.levels = {{TrimDistance, far}};
    renderer.viewDistance = sight;
}

void showFlat(Object& parent, const MeshRef& mesh, const MaterialRef& material) {
    parent.child("Ground").add<MeshRenderer>(mesh, material).castsShadow = false;
}

} // namespace

// These steps share site.random, which the yards and the back lots draw from, so changing their
// order or the draws within one changes the later ones.
void modelDistrict(Site& site) {
    layStreets(site);
    addHouses(site);
    for (const auto add : {addSquare, addGarden, addChurch, addCarPark, addPitch, addMarket, addPark})
        add(site);
    lineStreets(site);
    addBackLots(site);
}

DistrictMaterials::DistrictMaterials(Library& library) {
    const auto& textures = library.kit<DistrictTextures>();
    sheet = makeMaterial({.texture = textures.sheet});
    cutouts = makeMaterial({.texture = textures.cutouts,
                            .shading = Shading::Paper,
                            .blend = Blend::Cutout,
                            .twoSided = true,
                            .beforeEye = BeforeEye::Dissolves});
    for (int i = 0; i < TexturedGroundCount; ++i)
        ground[i] = makeMaterial(
            {.texture = textures.ground[i], .normalMap = textures.groundNormals[i], .gloss = 0.2f});
    // This adjusts a material that the loop above has made, so Ground::Water must stay below
    // TexturedGroundCount. Paint and Shade get materials of their own, without a texture.
    ground[static_cast<int>(Ground::Water)]->gloss = 0.8f;
    ground[static_cast<int>(Ground::Paint)] = makeMaterial();
    ground[static_cast<int>(Ground::Shade)] =
        makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha});
}

// The site is changed on the way: ground vertices get new texture coordinates, and the trim
// builders take in the coarse meshes.
void showDistrict(Object& parent, Site& site, const DistrictMaterials& materials) {
    for (Chunk& chunk : site.chunks) {
        show(parent, chunk.shell, chunk.trim, materials.sheet);
        show(parent, chunk.leaves, chunk.smallLeaves, materials.cutouts);
    }
    for (int kind = 0; kind < GroundCount; ++kind) {
        // Texture coordinates come from the position on the ground, so the pattern runs on
        // unbroken from one piece to the next. With a repeat of 4, a vertex at x 12 and z -8 gets
        // (3, 2). This must be done before the mesh is finished.
        for (Vertex& vertex : site.grounds[kind].mesh().vertices)
            vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / repeatOf(static_cast<Ground>(kind));
        showFlat(parent, site.grounds[kind].finish(), materials.ground[kind]);
    }
    const Hills hills = modelHills();
    // The slopes borrow only the texture of the district's grass, not its normal map or its gloss.
    const MaterialRef grass =
        makeMaterial({.texture = materials.ground[static_cast<int>(Ground::Grass)]->texture});
    for (const MeshRef& slopes : hills.slopes) showFlat(parent, slopes, grass);
    for (const MeshRef& settlement : hills.settlements) showFlat(parent, settlement, materials.sheet);
}

// Only the first chunk of the temporary site is shown, and its grounds are not, so a model passed
// here should keep to shell, trim and leaves near the origin. The model is turned by 180 degrees
// before it is built.
Object& addProp(Object& parent, Library& library, const std::function<void(Site&)>& model) {
    const auto site = std::make_unique<Site>();
    site->at({}, 180, [&] { model(*site); });
    const DistrictMaterials materials(library);
    Object& prop = parent.child("Prop");
    Chunk& chunk = site->chunks.front();
    show(prop, chunk.shell, chunk.trim, materials.sheet, PropSight);
    show(prop, chunk.leaves, chunk.smallLeaves, materials.cutouts, PropSight);
    return prop;
}

} // namespace art
