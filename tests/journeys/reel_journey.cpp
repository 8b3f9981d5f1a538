#include "engine/math/random.h"
#include "engine/physics/physics_world.h"
#include "scenes/city/layers.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;
using namespace engine;
namespace layer = scenes::layer;

namespace {

/// Metres. A kite given line for a second drifts out some four metres, and a wall nearer than that toward
/// the wind catches it.
constexpr float NearestWall = 0.8f, FarthestWall = 3;
/// Heights above the floor at which the drifting kite is felt to meet a wall.
constexpr float KiteHeights[]{1.5f, 2.5f};
constexpr float StreetAbove = 11.5f;

/// A player who stands by walls with a kite out, and reels it in.
struct Reeling : testing::Test, Journey {
    Reeling() : Journey({.seed = 5}) {
        toCity();
        // A rival would cut a line that stays this low.
        for (int number = 1; number <= RivalCount; ++number) object(fmt::format("B{:02}Rig", number)).hide();
    }

    /// How a kite fared that drifted by a wall.
    struct Drift {
        bool struck = false; ///< It leant on what stood in its way.
        bool lost = false;   ///< Its line touched it and was lost.
    };

    /// Takes out a kite there, with the wind toward +z, gives line for a second and lets it drift for
    /// eight, as the wind takes it against what stands in its way.
    Drift drift(Vec3 at) {
        go(at);
        state().menu.vento = 0;
        taps({"MovPlayer.InventOn", "Invent.InvReady"}, 1);
        hold("Eixo.vaiOn", 1);
        Drift drift;
        for (float t = 0; t < 8 && !drift.lost; t += frameSeconds()) {
            runFrame();
            drift.struck |= state().pipa.hit;
            drift.lost = state().pipa.relo == KiteState::Cut;
        }
        return drift;
    }

    /// Holds reel-in until the kite is put away. Whether it came home, into the inventory.
    bool reelHome(int kitesBefore) {
        press("Eixo.vemOn");
        const bool home = until([&] { return state().movPlayer.onFoot(); }, 15);
        release("Eixo.vemOn");
        wait(0.2f);
        return home && state().pipa.relo == KiteState::Stowed && state().invent.vagaQuant == kitesBefore;
    }

    /// Waits for the player to be on foot again after a lost line.
    void watchItFall() {
        until([&] { return state().movPlayer.onFoot(); }, 6);
    }

    /// Floors at street level with a wall a few metres away toward the wind, spread over the district.
    std::vector<Vec3> placesByWalls(int count) {
        PhysicsWorld& physics = scene().system<PhysicsWorld>();
        const Vec3 downwind = axis::Forward;
        Random random(11);
        std::vector<Vec3> found;
        for (int attempt = 0; attempt < 4000 && std::ssize(found) < count; ++attempt) {
            const Vec2 point(random.real(8, 248), random.real(8, 248));
            const auto floor = physics.raycast({point.x, 40, point.y}, {point.x, 5, point.y}, layer::World);
            if (!floor || floor->point.y > StreetAbove) continue;
            const Vec3 at = floor->point + Vec3(0, 0.05f, 0);
            const auto wallAt = [&](float height) {
                const Vec3 from = at + axis::Up * height;
                const auto hit = physics.raycast(from, from + downwind * FarthestWall, layer::World);
                return hit && hit->distance > NearestWall;
            };
            const bool roomOverhead = !physics.raycast(at + Vec3(0, 0.5f, 0), at + Vec3(0, 2.2f, 0));
            const bool apart =
                std::ranges::none_of(found, [&](Vec3 other) { return glm::distance(other, at) < 20; });
            if (roomOverhead && apart && std::ranges::any_of(KiteHeights, wallAt)) found.push_back(at);
        }
        return found;
    }
};

TEST_F(Reeling, AKiteThatDriftsInThroughTheKiteShopsDoorComesHome) {
    for (const float x : {114.0f, 115.0f, 115.5f}) {
        const int kites = state().invent.vagaQuant;
        const Drift drifted = drift({x, 10.3f, 77.7f});
        ASSERT_FALSE(drifted.lost) << "at x = " << x;
        EXPECT_TRUE(drifted.struck) << "at x = " << x << " the kite never touched the shop";
        EXPECT_TRUE(reelHome(kites)) << "at x = " << x << ", " << state().eixo.dist << " m of line are left";
        if (!state().movPlayer.onFoot()) return;
    }
}

TEST_F(Reeling, AKiteLeaningOnAWallComesHomeAllOverTheDistrict) {
    // The bakery's shop fronts, under their awnings, and walls found all over the district.
    std::vector<Vec3> places{{140, 10.3f, 79}, {146, 10.3f, 79.3f}};
    std::ranges::copy(placesByWalls(16), std::back_inserter(places));
    int leaning = 0;
    for (const Vec3 at : places) {
        const int kites = state().invent.vagaQuant;
        const Drift drifted = drift(at);
        if (drifted.lost) {
            watchItFall();
            continue;
        }
        leaning += drifted.struck;
        EXPECT_TRUE(reelHome(kites)) << fmt::format(
            "at {} {} {} the kite {}, and {} m of line are left", at.x, at.y, at.z,
            drifted.struck ? "leant on a wall" : "flew free", state().eixo.dist);
        if (!state().movPlayer.onFoot()) return;
    }
    EXPECT_GE(leaning, 8) << "of " << places.size() << " places, too few had the kite lean on a wall";
}

} // namespace
