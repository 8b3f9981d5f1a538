#include "scenes/city/world/world.h"

#include "art/district/district.h"
#include "art/district/furniture.h"
#include "art/district/shapes.h"
#include "game/state/tags.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

namespace scenes {
namespace {

/// In the order of `art::Solid`. Benches and stalls are scenery too, or vehicles would hit them unharmed.
constexpr std::array<const char*, art::SolidCount> SolidTags{
    game::tag::Chao, game::tag::Concreto, game::tag::Cenario, game::tag::Cenario, game::tag::Cenario};

/// Everywhere that a kite is flown from: the rivals' spots, and all over each flying ground.
std::vector<Vec3> flyers() {
    std::vector<Vec3> places;
    for (const layout::Area& area : layout::Areas) {
        for (const layout::Spot& rival : area.rivals) places.push_back(rival.position);
        for (int i = 0; i < 8; ++i)
            places.push_back(area.ground.position + art::bearing(float(i) * 45) * layout::GroundRadius);
    }
    return places;
}

/// Where somebody or something will be put.
std::vector<Vec3> reservedPlaces() {
    std::vector<Vec3> places = flyers();
    for (const layout::Area& area : layout::Areas)
        for (const layout::Spot& spot :
             {area.pro, area.seat, area.bicycle, area.stall, area.savePoint, area.wardrobe})
            places.push_back(spot.position);
    for (const layout::Spot& chest : layout::ChestPlaces) places.push_back(chest.position);
    return places;
}

void furnish(art::Site& site, const layout::Area& area) {
    // The furniture's front is its -z.
    const Pose turned{{}, euler(0, 180, 0)};
    site.at(area.seat.pose() * turned, [&] { art::addBench(site, false); });
    site.at(area.savePoint.pose() * turned, [&] { art::addTelephone(site); });
    site.at(area.wardrobe.pose() * Pose{{0, 0, 1.5f}}, [&] { art::addClothesRail(site); });
}

/// Three boxes that together come close to the pond's oval.
void addWater(Object& root) {
    for (const Vec2 share : {Vec2(0.92f, 0.4f), Vec2(0.7f, 0.7f), Vec2(0.4f, 0.92f)}) {
        Object& water = root.child("Pond", art::lift(layout::PondCentre, layout::StreetLevel));
        water.tag = game::tag::Agua;
        water.add<BoxCollider>(art::lift(layout::PondRadii * share * 2.0f, 0.3f), Touch::Trigger,
                               filter::World);
    }
}

/// Catches whatever is parked under the district, or falls out of it.
void addBackstop(Object& root) {
    Object& backstop = root.child("Backstop", {128, -1, 128});
    backstop.tag = game::tag::Chao;
    backstop.add<BoxCollider>(Vec3(1200, 2, 1200), Touch::Solid, filter::World);
}

/// Leaves and awnings keep the view out from inside as well as from outside.
void faceBothWays(art::MeshBuilder& builder) {
    std::vector<std::uint32_t>& indices = builder.mesh().indices;
    const std::size_t count = indices.size();
    indices.reserve(2 * count);
    for (std::size_t i = 0; i < count; i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        indices.insert(indices.end(), {a, c, b});
    }
}

MeshRef navFloor() {
    art::MeshBuilder builder;
    art::mat(builder, {Vec2(8), Vec2(248)}, layout::PavementLevel);
    return builder.finish();
}

} // namespace

World buildWorld(const Workshop& workshop) {
    Object& root = workshop.scene.create("District");
    const auto site = std::make_unique<art::Site>(flyers(), reservedPlaces());
    art::modelDistrict(*site);
    for (int number = 1; number <= layout::AreaCount; ++number) {
        furnish(*site, layout::area(number));
        root.child(fmt::format("Campo{}", number), layout::area(number).ground.position);
    }

    const art::DistrictMaterials materials(workshop.library);
    art::showDistrict(root, *site, materials);
    World world{
        .navSolids = {navFloor()},
        .bumpedMaterials = {materials.ground.begin(), materials.ground.begin() + art::TexturedGroundCount},
        .water = materials.ground[static_cast<int>(art::Ground::Water)],
        .leaves = materials.cutouts};
    for (int kind = 0; kind < art::SolidCount; ++kind) {
        const auto made = static_cast<art::Solid>(kind);
        if (made == art::Solid::ViewOnly) faceBothWays(site->solids[kind]);
        const MeshRef mesh = site->solids[kind].finish();
        Object& solid = root.child(SolidTags[kind]);
        solid.tag = SolidTags[kind];
        solid.add<MeshCollider>(mesh, made == art::Solid::ViewOnly ? filter::ViewOnly : filter::World);
        if (made != art::Solid::Earth && made != art::Solid::ViewOnly) world.navSolids.push_back(mesh);
    }
    addWater(root);
    addBackstop(root);
    return world;
}

} // namespace scenes
