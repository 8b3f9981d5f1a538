/*
 * Draws small scenes through the Studio fixture and judges the pixels that come back. A test
 * changes the scene, a material or the graphics settings, calls picture, and uses at to look up
 * the colour where a point of the world appears. Many expectations compare two pictures of the
 * same scene, so whatever was set for the first still holds for the second unless the test changes
 * it in between.
 */
#include "art/common/mesh_builder.h"
#include "engine/render/line_renderer.h"
#include "support/studio.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

constexpr Color8 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Black{0, 0, 0, 255};

struct Drawing : testing::Test, Studio {};

std::shared_ptr<Texture> plain(Color8 color) {
    return std::make_shared<Texture>("Plain", [color] { return Bitmap({2, 2}, color); });
}

TEST_F(Drawing, TheOutsideOfAMeshShowsEvenWhenItIsMirrored) {
    Object& box = addBox({0, 0, 5}, Vec3(2), {.color = rgb(0xFF0000), .shading = Shading::Unlit}).object();
    // The green box sits inside the red one and shows if the near faces of the red box are left
    // out. Mirroring reverses the winding of the triangles, which would cause just that if it were
    // not allowed for.
    addBox({0, 0, 5}, Vec3(1), {.color = rgb(0x00FF00), .shading = Shading::Unlit});
    EXPECT_EQ(at(picture(), {0, 0, 5}), Red);
    box.setLocalScale({-1, 1, 1});
    EXPECT_EQ(at(picture(), {0, 0, 5}), Red);
}

TEST_F(Drawing, ATextureThatIsEditedOrReplacedShowsAtOnce) {
    Material& material = *addBox({0, 0, 5}, Vec3(2), {.shading = Shading::Unlit}).material;
    for (int round = 0; round < 3; ++round) {
        material.texture = nullptr; // Lets the next one take the same address.
        // The last round's texture has been let go by now, so the new one may get its address. A
        // drawer that knew textures by address alone would then show last round's green.
        const auto texture = plain(Red);
        material.texture = texture;
        EXPECT_EQ(at(picture(), {0, 0, 5}), Red);
        // The patch changes the pixels of the same texture object, so the drawer must notice the
        // edit without a new reference.
        texture->patch({{0, 0}, Bitmap({2, 2}, Green)});
        EXPECT_EQ(at(picture(), {0, 0, 5}), Green);
    }
}

TEST_F(Drawing, NoFrameWaitsForAStreamedTextureAndOnesLongUnseenAreOrderedAgain) {
    std::vector<TextureRef> orders;
    // Each call makes a separate texture whose orders all land in the one list, which is captured
    // by reference and must outlive them.
    const auto streamed = [&] {
        return std::make_shared<Texture>(
            "Streamed",
            [] {
                return Bitmap({2, 2}, Red);
            },
            Wrap::Clamp, [&](const TextureRef& texture) { orders.push_back(texture); });
    };
    Material& material = *addBox({0, 0, 5}, Vec3(2), {.shading = Shading::Unlit}).material;
    const auto show = [&](const TextureRef& texture) {
        material.texture = texture;
        return at(picture(), {0, 0, 5});
    };
    const TextureRef first = streamed();
    EXPECT_EQ(show(first), Black);
    EXPECT_EQ(show(first), Black);
    // Two pictures were drawn without the texture, yet it was ordered once: an open order is not
    // repeated.
    ASSERT_EQ(orders.size(), 1u);
    // Asking for the bitmap here does the loading that the order called for.
    first->bitmap();
    EXPECT_EQ(show(first), Red);
    EXPECT_EQ(show(first), Red) << "the GPU keeps it";

    // Thirty more textures, each loaded before it is shown, push the first one out. As they need
    // no orders, the list ends up holding the first texture twice and nothing else.
    std::vector<TextureRef> others(30);
    for (TextureRef& other : others) {
        other = streamed();
        other->bitmap();
        show(other);
    }
    EXPECT_EQ(show(first), Black);
    EXPECT_EQ(orders, std::vector(2, first));
}

TEST_F(Drawing, ARehearsalPaintsWhatIsHiddenAndLeavesNoTraceOfIt) {
    int painted = 0;
    const auto texture = std::make_shared<Texture>("Hidden", [&] {
        ++painted;
        return Bitmap({2, 2}, Red);
    });
    Object& box = addBox({0, 0, 5}, Vec3(2), {.texture = texture, .shading = Shading::Unlit}).object();
    box.hide();
    const Bitmap before = picture();
    drawer.rehearse(scene, game.graphics);
    // The rehearsal has the hidden box's texture painted once. The count must still be 1 after the
    // box is shown, or the work would have been put off to the first visible frame after all.
    EXPECT_EQ(painted, 1);
    EXPECT_TRUE(picture().pixels == before.pixels);
    box.show();
    EXPECT_EQ(at(picture(), {0, 0, 5}), Red);
    EXPECT_EQ(painted, 1);
}

TEST_F(Drawing, TheOverlayCountsFromTheBottomLeftAndStaysSharpOverACoarseView) {
    // The view is far coarser than the window, so an overlay drawn into it could not have an edge
    // as exact as the one tested between columns 87 and 91.
    game.graphics.resolution = {64, 36};
    const Bitmap shown = picture({.vertices{{{0, 0}, {}, Red}, {{0, 90}, {}, Red}, {{90, 0}, {}, Red}},
                                  .indices{0, 1, 2},
                                  .batches{{.indexCount = 3}}});
    // Rows of the bitmap count from the top, so the overlay's bottom edge is found in row Size.y -
    // 1.
    EXPECT_EQ(shown.at(87, Size.y - 1), Red);
    EXPECT_EQ(shown.at(91, Size.y - 1), Black);
    EXPECT_EQ(shown.at(0, 0), Black);
}

// Where the effects would change nothing, the picture goes to the window without them: it must be the same
// picture, of this frame and the right way up, with its samples averaged.
TEST_F(Drawing, APictureShownWithoutEffectsIsTheOneThatTheyWouldStartFrom) {
    camera.object().setPose({{0, 3, -4}, euler(30, 20, 0)});
    addBox({0, -0.5f, 0}, {40, 1, 40}, {.color = rgb(0x40A040)});
    addBox({0, 1, 3}, {2, 2, 2}, {.color = rgb(0xC03030)});
    PostEffect& effects = camera.object().add<PostEffect>();
    // Without grading the effects still run but should leave the colours as they are, which makes
    // the two ways comparable.
    effects.grading = 0;
    for (const int samples : {0, 4}) {
        game.graphics.samples = samples;
        effects.disable();
        const Bitmap straight = picture();
        effects.enable();
        const Bitmap throughEffects = picture();
        // Channel by channel, so that red and blue trading places would show.
        for (int i = 0; i < std::ssize(straight.pixels); ++i) {
            const Color8 a = straight.pixels[i], b = throughEffects.pixels[i];
            // The three differences are added up, which leaves room for rounding by one step in
            // each channel.
            ASSERT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 3)
                << samples << " samples, pixel " << i;
        }
    }
}

TEST_F(Drawing, AThreadFarAwayIsAnEvenLineOverAPixelWideAtAnyZoom) {
    const std::vector<Knot> ends{scene.create("From", {-200, -30, 150}), scene.create("To", {200, 30, 150})};
    scene.create("Line").add<LineRenderer>(ends,
                                           RibbonStyle{makeMaterial({.shading = Shading::Unlit}), 0.004f});
    for (const auto& [fieldOfView, samples] : {std::pair(60.0f, 0), {60.0f, 4}, {8.0f, 4}}) {
        camera.fieldOfView = fieldOfView;
        game.graphics.samples = samples;
        const Bitmap shown = picture();
        for (int x = 110; x < 210; ++x) {
            float pixels = 0;
            // Adding up a column's red in shares of full brightness measures the line's width even
            // where it is spread over neighbouring pixels: one full pixel and one at a quarter
            // make 1.25.
            for (int y = 0; y < Size.y; ++y) pixels += shown.at(x, y).r / 255.0f;
            ASSERT_NEAR(pixels, 1.25f, 0.25f) << fieldOfView << " degrees, column " << x;
        }
    }
}

TEST_F(Drawing, OcclusionDarkensACreaseAndLeavesOpenGroundAloneAtAnySlant) {
    camera.object().setPose({{0, 2, 0}, euler(5, 0, 0)});
    addBox({0, -0.5f, 0}, {200, 1, 200}, {.shading = Shading::Unlit});
    addBox({3, 1, 6}, Vec3(2), {.shading = Shading::Unlit});
    camera.object().add<AmbientOcclusion>();
    const Bitmap shown = picture();
    // The box stands on the ground with its near face at z = 5, so this point lies in the crease
    // at its foot. Everything is unlit and white, so only occlusion can darken it.
    EXPECT_LT(at(shown, {3, 0.05f, 5}).r, 225);
    // Farther ahead the ground is seen at a flatter slant, where it could most easily be taken to
    // occlude itself.
    for (const float ahead : {5.0f, 10.0f, 15.0f, 25.0f})
        EXPECT_GT(at(shown, {-2, 0, ahead}).r, 250) << ahead;
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunAndOpenGroundStaysClean) {
    camera.object().setPose({{0, 10, -6}, euler(55, 0, 0)});
    addBox({0, -0.5f, 0}, {60, 1, 60}, {.color = rgb(0xC0C0C0)});
    addBox({0, 1.5f, 0}, {1, 3, 2});
    for (const float pitch : {62.8f, 46.6f, 15.4f, 4.4f}) {
        sun.object().setRotation(euler(pitch, 90, 0));
        game.graphics.shadows = Shadows::None;
        const Bitmap unshadowed = picture();
        game.graphics.shadows = Shadows::Hard;
        const Bitmap shadowed = picture();
        // The sun shines toward positive x. At 62.8 degrees the box, 3 high and ending at x = 0.5,
        // throws its shadow to 0.5 + 3 / tan 62.8, about 2.04, so 1.4 lies inside; lower suns
        // reach farther.
        EXPECT_LT(at(shadowed, {1.4f, 0, 0}).r, at(unshadowed, {1.4f, 0, 0}).r - 8) << pitch;
        // The walk covers the sunny side in small steps and at a slant, so that it crosses any
        // stripes of false shadow whichever way they run.
        for (float x = -7; x < -1.5f; x += 0.07f)
            ASSERT_NEAR(at(shadowed, {x, 0, x / 3}).r, at(unshadowed, {x, 0, x / 3}).r, 1) << pitch;
    }
}

TEST_F(Drawing, ASunThatCastsNoShadowsLeavesThePictureAsWithShadowsOff) {
    camera.object().setPose({{0, 10, -6}, euler(55, 0, 0)});
    addBox({0, -0.5f, 0}, {60, 1, 60}, {.color = rgb(0xC0C0C0)});
    addBox({0, 1.5f, 0}, {1, 3, 2});
    sun.object().setRotation(euler(46.6f, 90, 0));
    game.graphics.shadows = Shadows::None;
    const Bitmap off = picture();
    game.graphics.shadows = Shadows::Hard;
    picture(); // Leaves a shadow in the map.
    // Shadows stay switched on in the graphics settings; only the light gives them up, so the map
    // drawn just before must not be used again.
    sun.shadows = Shadows::None;
    const Bitmap on = picture();
    // With the sun at 46.6 degrees a shadow would reach from the box to about x = 3.3, which this
    // walk passes through.
    for (float x = 0.6f; x < 7; x += 0.2f) ASSERT_NEAR(at(on, {x, 0, 0}).r, at(off, {x, 0, 0}).r, 1) << x;
}

TEST_F(Drawing, AGlossySurfaceMirrorsTheSunAndAMattOneOfTheSameColourDoesNot) {
    camera.object().setPose({{0, 10, -6}, euler(55, 0, 0)});
    Material& floor = *addBox({0, -0.5f, 0}, {60, 1, 60}, {.color = rgb(0x808080)}).material;
    // Mirrored off the floor three metres ahead, the sun meets the eye.
    sun.object().setRotation(euler(48, 180, 0));
    const auto brightest = [&](float gloss) {
        floor.gloss = gloss;
        const Bitmap shown = picture();
        int most = 0;
        // Light falling at 48 degrees leaves the floor at 48, and 10 / tan 48 is about 9: it rises
        // from z = 3 to the eye at height 10 and z = -6. The scan takes in that spot with room on
        // both sides.
        for (float z = -3; z < 12; z += 0.25f) most = std::max(most, int(at(shown, {0, 0, z}).r));
        return most;
    };
    // Matt surfaces with a texture and nothing else have a shader of their own.
    for (const TextureRef& texture : std::array<TextureRef, 2>{nullptr, plain({160, 160, 160, 255})}) {
        floor.texture = texture;
        const int matt = brightest(0);
        EXPECT_GT(brightest(0.8f), matt + 30) << (texture ? "textured" : "untextured");
        // Going back to no gloss must give exactly the first value, so nothing of the shine may
        // linger in the material or its choice of shader.
        EXPECT_EQ(brightest(0), matt);
    }
}

TEST_F(Drawing, DistancesRunStraightFromTheEyeToWhatEachPixelShowsThroughTheHolesOfACutOut) {
    // A wall whose face is 3 m ahead fills the lower half of the picture; the upper half shows nothing.
    addBox({0, -5, 13}, {40, 10, 20}, {.shading = Shading::Unlit});
    // Half of a cut-out sheet 1.5 m ahead is a hole.
    Bitmap halves({2, 1}, Green);
    // Only the left texel loses its alpha, so one half of the sheet is a hole and the other stays
    // solid.
    halves.at(0, 0).a = 0;
    art::MeshBuilder sheet;
    sheet.quad({-0.5f, -0.5f, 1.5f}, {-0.5f, -0.2f, 1.5f}, {0.5f, -0.2f, 1.5f}, {0.5f, -0.5f, 1.5f});
    const auto texture = std::make_shared<Texture>("Halves", [halves] { return halves; });
    scene.create("Sheet").add<MeshRenderer>(
        sheet.finish(),
        makeMaterial({.texture = texture, .shading = Shading::Unlit, .blend = Blend::Cutout}));

    for (const int samples : {0, 4}) {
        game.graphics.samples = samples;
        // The picture is drawn first, with the sample count just set, and the distances are then
        // asked of the same drawer.
        picture();
        const DistanceMap map = drawer.distances();
        ASSERT_EQ(map.size, Size);
        const auto metresAt = [&](Vec3 point) {
            // A viewport point is a share of the picture, so multiplying by the map's size and
            // cutting off the fraction gives its pixel; the map is stored row by row.
            const IVec2 pixel(Vec2(camera.toViewport(point)) * Vec2(map.size));
            return map.metres.at(std::size_t(pixel.y) * map.size.x + pixel.x);
        };
        // Straight from the eye, not ahead of it: toward the corners the wall lies farther off.
        for (const Vec3 onWall : {Vec3(0, -0.1f, 3), Vec3(2.5f, -1.3f, 3), Vec3(-2.8f, -0.05f, 3)})
            EXPECT_NEAR(metresAt(onWall), glm::length(onWall), 0.02f) << samples << " samples";
        // One of the two points falls in the hole and the other on the solid half. Taking the
        // smaller and the larger value below keeps the test independent of which way round the
        // texture lies.
        const std::pair<float, float> throughSheet{metresAt({-0.25f, -0.35f, 1.5f}),
                                                   metresAt({0.25f, -0.35f, 1.5f})};
        const float sheetAway = glm::length(Vec3(0.25f, -0.35f, 1.5f));
        // The line from the eye through the hole meets the wall at twice the distance: (0.25,
        // -0.35, 1.5) doubled is (0.5, -0.7, 3), about 3.12 away against 1.56 for the sheet.
        const float wallAway = glm::length(Vec3(0.5f, -0.7f, 3));
        EXPECT_NEAR(std::min(throughSheet.first, throughSheet.second), sheetAway, 0.02f) << samples;
        EXPECT_NEAR(std::max(throughSheet.first, throughSheet.second), wallAway, 0.02f) << samples;
        EXPECT_TRUE(std::isinf(metresAt({0, 1, 5}))) << samples;
        // The sheet's plane is 1.5 ahead, but the sheet lies below the eye's axis, so even its
        // nearest point is a little farther than 1.5.
        EXPECT_EQ(map.shareNearerThan(1.5f), 0) << samples;
        // The huge limit takes in every finite distance, which is the lower half; the empty upper
        // half is infinite and stays out.
        EXPECT_NEAR(map.shareNearerThan(1e30f), 0.5f, 0.01f) << samples;
    }
}

} // namespace
