#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;

namespace {

/// How light a pixel looks, 0 to 255.
float lightOf(Color8 pixel) {
    return 0.3f * pixel.r + 0.59f * pixel.g + 0.11f * pixel.b;
}

/// The picture as drawn, and the same frame drawn again without some of what is in it.
struct Pictures {
    Bitmap drawn, without;

    /// Where what was left out shows in the picture.
    bool differs(int x, int y) const {
        const Color8 a = drawn.at(x, y), b = without.at(x, y);
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
    }

    /// Of the picture, how much shows what was left out.
    float shareLeftOut() const {
        int seen = 0;
        for (int y = 0; y < drawn.size.y; ++y)
            for (int x = 0; x < drawn.size.x; ++x) seen += differs(x, y);
        return float(seen) / float(drawn.pixels.size());
    }

    /// Black speckle: of the pixels that show what was left out, the share much darker than each of their
    /// four neighbours and than what lies behind them. A thing that thins out shows a blend of itself and
    /// what is behind it, and never a dot darker than both.
    float speckle() const {
        constexpr float Darker = 0.6f;
        int shown = 0, dark = 0;
        for (int y = 1; y + 1 < drawn.size.y; ++y)
            for (int x = 1; x + 1 < drawn.size.x; ++x) {
                if (!differs(x, y)) continue;
                ++shown;
                const float light = lightOf(drawn.at(x, y));
                const float around = std::min({lightOf(drawn.at(x - 1, y)), lightOf(drawn.at(x + 1, y)),
                                               lightOf(drawn.at(x, y - 1)), lightOf(drawn.at(x, y + 1))});
                dark += light < Darker * around && light < Darker * lightOf(without.at(x, y));
            }
        return shown > 0 ? float(dark) / float(shown) : 0;
    }
};

/// Draws the last frame as it is, and again with the renderers that `leftOut` picks switched off.
Pictures picturesWithout(Journey& game, const std::function<bool(const MeshRenderer&)>& leftOut) {
    Pictures pictures{.drawn = game.picture(), .without = {}};
    std::vector<Renderer*> hidden;
    for (Renderer* renderer : game.scene().system<RenderWorld>().renderers()) {
        const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
        if (mesh && renderer->active() && mesh->material && leftOut(*mesh)) hidden.push_back(renderer);
    }
    for (Renderer* renderer : hidden) renderer->disable();
    pictures.without = game.picture();
    for (Renderer* renderer : hidden) renderer->enable();
    return pictures;
}

/// Without everything drawn as a cut-out: leaves, washing, kite pictures, a body that fades, the own car.
Pictures picturesWithoutCutouts(Journey& game) {
    return picturesWithout(game,
                           [](const MeshRenderer& mesh) { return mesh.material->blend == Blend::Cutout; });
}

/// Everything under an object, its own included.
bool under(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

void turnView(Journey& game, float seconds) {
    game.stick("UiVirtJoyLook", {0.6f, 0});
    game.wait(seconds);
    game.liftStick("UiVirtJoyLook");
    game.wait(0.4f);
}

/// Speckle allowed in what dissolves, of its pixels: edges and small marks of what is whole give a little.
constexpr float AllowedSpeckle = 0.002f;

} // namespace

TEST(Dissolve, PressedIntoTheKiteShopsCornersWhatDissolvesShowsTheWallBehindItAndNoBlackDots) {
    Journey game;
    game.toCity();
    // Inside the shop's four corners, by the walls hung with kite pictures, and along one of those walls.
    const Vec3 corners[]{{110.6f, 10.3f, 79.6f},
                         {119.4f, 10.3f, 79.6f},
                         {110.6f, 10.3f, 86.4f},
                         {119.4f, 10.3f, 86.4f},
                         {110.5f, 10.3f, 83}};
    float worst = 0;
    std::string where;
    for (const Vec3& corner : corners) {
        game.place(corner);
        game.wait(1);
        for (int step = 0; step < 10; ++step) {
            turnView(game, 0.25f);
            const float speckle = picturesWithoutCutouts(game).speckle();
            if (speckle > worst)
                worst = speckle, where = fmt::format("at ({}, {}) view {}", corner.x, corner.z, step);
        }
    }
    EXPECT_LT(worst, AllowedSpeckle) << where;
}

TEST(Dissolve, ReversingTheOwnCarShowsItsPaintAndNoBlackDotsOfItsInside) {
    Journey game({.seed = 3});
    game.toCity();
    game.place({200, 10.3f, 78});
    game.wait(1);
    game.tap("Car.CarEntra");
    game.wait(2);
    game.press("Car.BackOn");
    float worst = 0;
    for (int step = 0; step < 16; ++step) {
        game.wait(0.5f);
        const Object& car = game.object("MyCar");
        const Pictures pictures =
            picturesWithout(game, [&](const MeshRenderer& mesh) { return under(mesh.object(), car); });
        worst = std::max(worst, pictures.speckle());
    }
    game.release("Car.BackOn");
    EXPECT_LT(worst, AllowedSpeckle);
}

TEST(Dissolve, APasserByBetweenTheEyeAndThePlayerFadesAndLeavesTheViewToThePlayer) {
    Journey game;
    game.toCity();
    int between = 0;
    for (int number = 1; number <= 12; ++number) {
        const std::string name = fmt::format("Pedestre{:02}", number);
        game.place(game.where(name) + Vec3(0, 0.3f, 0));
        game.wait(0.5f);
        // A step and a half ahead of the passer-by, along the view, so that the passer-by stands between.
        for (int settle = 0; settle < 3; ++settle) {
            const Vec3 along = game.where("Player") - game.eye().at;
            const Vec3 ahead = glm::normalize(Vec3(along.x, 0, along.z)) * 1.6f;
            game.place(game.where(name) + ahead + Vec3(0, game.where("Player").y - game.where(name).y, 0));
            game.wait(0.05f);
        }
        const Object& passerBy = game.object(name);
        const Camera& camera = game.drawingCamera();
        // The shoulders; where a wall keeps the eye near the player, they are not before it.
        const Vec3 seen = camera.toViewport(passerBy.position() + Vec3(0, 1.4f, 0));
        if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 || seen.z <= 0 ||
            seen.z > camera.toViewport(game.where("Player")).z)
            continue;
        ++between;
        const float covered = picturesWithout(game, [&](const MeshRenderer& mesh) {
                                  return under(mesh.object(), passerBy);
                              }).shareLeftOut();
        EXPECT_LT(covered, 0.01f) << name;
    }
    EXPECT_GE(between, 3);
}
