#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace engine;
namespace layout = scenes::layout;

namespace {

/// Of the picture, every so many pixels across and up are looked at.
constexpr int Stride = 6;
/// Metres: what is drawn this near the eye fills much of the picture.
constexpr float WithinReach = 2.5f;
/// Metres: how near a drawn surface there must be a solid, or a box that the view keeps out of, for the view
/// to feel it. Ledges, frames and the like stand out from their walls by less.
constexpr float HandsBreadth = 0.25f;
/// Of the picture, what may be drawn within reach but not felt: the odd rod or edge.
constexpr float MostUnfelt = 0.003f;

/// A game in which only what stands still and is drawn solid is drawn: people and the traffic, and
/// the cut-outs that dissolve before the eye, are left out.
struct Scenery : testing::Test, Journey {
    Scenery() : Journey({.seed = 41, .screenSize = {640, 360}}) {
        toCity();
        for (const auto& thing : scene().objects())
            for (Component* component : thing->components())
                if (auto* renderer = dynamic_cast<MeshRenderer*>(component);
                    renderer && (renderer->skin || renderer->material->blend == Blend::Cutout ||
                                 thing->name.starts_with("Car") || thing->name.starts_with("Pedestr")))
                    renderer->disable();
    }

    PhysicsWorld& physics() { return scene().system<PhysicsWorld>(); }

    bool felt(Vec3 point) {
        constexpr std::array Ways{axis::Right, -axis::Right,  axis::Up,
                                  -axis::Up,   axis::Forward, -axis::Forward};
        const auto meets = [&](Vec3 from, Vec3 to, ContactMask layers) {
            return physics().raycast(from, to, layers).has_value();
        };
        if (std::ranges::any_of(Ways, [&](Vec3 way) {
                return meets(point - way * HandsBreadth, point + way * HandsBreadth, AllLayers);
            }))
            return true;
        // Within a box that the view keeps out of, such as a crown round its boughs: it meets the box all
        // round.
        return std::ranges::all_of(
            Ways, [&](Vec3 way) { return meets(point, point + way * 12.0f, scenes::layer::ViewOnly); });
    }

    /// The share of the picture, 0 to 1, that is drawn within reach of the eye where the view can feel
    /// nothing. The player is not scenery.
    float unfelt() {
        const DistanceMap map = distances();
        const View view(drawingCamera());
        const Vec3 feet = where("Player");
        int seen = 0, missed = 0;
        for (int y = Stride / 2; y < map.size.y; y += Stride) {
            for (int x = Stride / 2; x < map.size.x; x += Stride, ++seen) {
                const float metres = map.metres[std::size_t(y) * map.size.x + x];
                if (!(metres < WithinReach)) continue;
                const Vec2 across = (Vec2(x, y) + 0.5f) / Vec2(map.size) * 2.0f - 1.0f;
                const Vec3 way = view.eye.rotation * glm::normalize(Vec3(across * view.halfSize, 1));
                const Vec3 point = view.eye.position + way * metres;
                const bool player = glm::distance(Vec2(point.x, point.z), Vec2(feet.x, feet.z)) < 0.5f &&
                                    point.y < feet.y + 1.95f;
                if (!player && !felt(point)) ++missed;
            }
        }
        return float(missed) / float(seen);
    }
};

} // namespace

TEST_F(Scenery, WhatIsDrawnSolidBeforeTheEyeTheViewCanFeel) {
    constexpr int Spots = 80;
    Camera& eye = *object("FootCamera").find<Camera>();
    Random random(41);
    std::vector<std::string> faults;
    for (int spot = 0; spot < Spots;) {
        const Vec3 top{random.real(14, 242), layout::PavementLevel + 0.45f, random.real(14, 242)};
        const auto floor = physics().raycast(top, top - axis::Up, scenes::layer::World);
        if (!floor || physics().insideSolid(floor->point + axis::Up, {}, scenes::layer::World)) continue;
        go(floor->point);
        ++spot;
        for (int view = 0; view < 4; ++view) {
            stick("UiVirtJoyLook", {1, 0});
            wait(random.real(0.2f, 0.8f));
            liftStick("UiVirtJoyLook");
            wait(0.3f);
            // The view on foot where it is, then where the views of the kite and the vehicles rise to.
            if (view > 0)
                eye.eyeShift += where("Player") +
                                Vec3(random.real(-3, 3), random.real(2.5f, 7), random.real(-3, 3)) -
                                eye.eye().position;
            if (const float share = unfelt(); share > MostUnfelt)
                faults.push_back(fmt::format("{:.1f} % from ({:.1f}, {:.1f}, {:.1f})", 100 * share,
                                             eye.eye().position.x, eye.eye().position.y,
                                             eye.eye().position.z));
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " views, such as "
                                << fmt::format("{}", fmt::join(faults, "; "));
}
