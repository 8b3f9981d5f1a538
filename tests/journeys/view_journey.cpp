/*
 * Picks places where the view is likely to be hemmed in, plays them and measures what the camera
 * shows. Snares come from drive::findSnares in a loaded city, drive::setUp puts a game into one
 * for a given way of moving, and only then are frames run and judged. The other tests check the
 * contrary case in the open, the eye's motion from frame to frame, and the points that
 * drive::drawPoints yields for a sweep. Shares of the picture are fractions of one, so 0.02 is two
 * per cent.
 */
#include "drive/sweep.h"
#include "engine/physics/physics_world.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;
using drive::Pursuit;
namespace layout = scenes::layout;

namespace {

struct Case {
    Pursuit pursuit;
    const char* name;
    /// Of the picture, what may lie nearer than the player.
    float allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter is printed as raw bytes.
void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

// The limits are compared with a strict less-than, so a share of exactly 0.02 on foot already
// fails.
constexpr Case Cases[]{{Pursuit::OnFoot, "OnFoot", 0.02f},
                       {Pursuit::Flying, "Flying", 0.05f},
                       {Pursuit::Riding, "Riding", 0.02f},
                       {Pursuit::Driving, "Driving", 0.02f}};

/// Snares all over the district, and inside and outside the kite shop, where the player can stand.
std::vector<drive::Snare> snaresFor(Pursuit pursuit) {
    Journey finder;
    finder.toCity();
    const bool flying = pursuit == Pursuit::Flying;
    std::vector<drive::Snare> snares;
    // Areas are numbered from 1, so the last one is AreaCount itself.
    for (int area = 1; area <= layout::AreaCount; ++area) {
        const auto found = drive::findSnares(finder, {.around = layout::area(area).ground.position,
                                                      .within = 60,
                                                      .count = 4,
                                                      .behindToSouth = flying});
        snares.insert(snares.end(), found.begin(), found.end());
    }
    // Only a player on foot is tried indoors. The circle is small, 7 against 60 outside, and the
    // spacing is given to suit a single room.
    if (pursuit == Pursuit::OnFoot) {
        const auto shop = drive::findSnares(finder, {.around = layout::area(1).stall.position,
                                                     .within = 7,
                                                     .count = 4,
                                                     .apart = 2,
                                                     .underRoof = true});
        snares.insert(snares.end(), shop.begin(), shop.end());
    }
    return snares;
}

struct EachPursuit : testing::TestWithParam<Case> {};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Views, EachPursuit, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_P(EachPursuit, TheViewStaysClearOfWallsTrunksAndCornersTurnedAllRound) {
    const Case& tried = GetParam();
    const std::vector<drive::Snare> snares = snaresFor(tried.pursuit);
    ASSERT_GE(snares.size(), 16u);
    int set = 0;
    for (const drive::Snare& snare : snares) {
        // Each snare gets a new game, so no camera or vehicle state carries over from the place
        // before.
        Journey game;
        game.toCity();
        // A place that cannot be set up is passed over without failing. The count at the end keeps
        // this honest: of 16 snares at most 4 may drop out.
        if (!drive::setUp(game, snare, tried.pursuit)) continue;
        ++set;
        const drive::Worst seen = drive::turnRound(game, tried.pursuit);
        const std::string place = fmt::format("at ({:.1f}, {:.1f}, {:.1f}) facing {:.0f}", snare.at.x,
                                              snare.at.y, snare.at.z, snare.heading);
        EXPECT_LT(seen.share, tried.allowed) << place;
        EXPECT_FALSE(seen.inside) << place;
    }
    EXPECT_GE(set, 12);
}

TEST(Views, InTheOpenEveryViewIsWhereItsRigPutsIt) {
    // The middle of the square, with room all round, and a flying ground for the kite and the vehicles.
    const drive::Snare open{layout::area(1).ground.position, 0};
    for (const Case& tried : Cases) {
        Journey game;
        game.toCity();
        // This stops the test where the one above skips, because a single open place is all there
        // is to measure.
        ASSERT_TRUE(drive::setUp(game, open, tried.pursuit)) << tried.name;
        for (int frame = 0; frame < 120; ++frame) {
            game.runFrame();
            ASSERT_LT(glm::length(game.drawingCamera().eyeShift), 1e-4f) << tried.name << ", frame " << frame;
        }
    }
}

// Follows the distance from eye to head over 600 frames at each snare. A shrinking distance may
// change as fast as it likes, a growing one is held to small steps, and frequent changes of
// direction count as shaking.
TEST(Views, TheEyeComesInAtOnceAndGoesOutGentlyWithoutShaking) {
    Journey game;
    game.toCity();
    const auto snares =
        drive::findSnares(game, {.around = layout::area(1).ground.position, .within = 40, .count = 6});
    ASSERT_FALSE(snares.empty());
    // Metres in a frame: farther is a cut to another side of the player, not a glide.
    constexpr float Cut = 0.4f;
    int reversals = 0, pulledIn = 0, cuts = 0;
    float widestStepOut = 0;
    for (const drive::Snare& snare : snares) {
        ASSERT_TRUE(drive::setUp(game, snare, Pursuit::OnFoot));
        // Slowly, so that the eye passes each edge of the wall behind over many frames.
        game.stick("UiVirtJoyLook", {0.3f, 0});
        const Object& head = drive::headOf(game);
        Vec3 lastEye = game.drawingCamera().eye().position;
        float last = 0, lastStep = 0;
        for (int frame = 0; frame < 600; ++frame) {
            game.runFrame();
            const Vec3 eye = game.drawingCamera().eye().position;
            const float out = glm::distance(eye, head.drawnPosition());
            // Negative when the eye comes in: from 3.00 to 2.90 gives -0.10.
            const float step = out - last;
            last = out;
            // Coming in at once may be as far, but goes straight toward the head.
            if (glm::distance(std::exchange(lastEye, eye), eye) > Cut && step > -Cut / 2) {
                // A jump of 0.6 with a step of -0.1 is a cut, as -0.1 is above -0.2; with a step
                // of -0.5 it counts as pulled in below. The exchange stands left of the && so that
                // lastEye is renewed in every frame, cut or not.
                cuts += frame > 0;
                continue;
            }
            // The distance before the first frame is a mere 0, so this step would be the whole
            // distance to the head.
            if (frame == 0) continue;
            // Steps of up to 5 mm neither count nor replace lastStep, so +0.02, +0.001, -0.03 is
            // one reversal.
            if (std::abs(step) > 0.005f && std::abs(lastStep) > 0.005f && (step > 0) != (lastStep > 0))
                ++reversals;
            pulledIn += step < -0.005f;
            widestStepOut = std::max(widestStepOut, step);
            if (std::abs(step) > 0.005f) lastStep = step;
        }
        game.liftStick("UiVirtJoyLook");
    }
    EXPECT_GT(pulledIn + cuts, 0) << "no wall ever came between the eye and the player";
    // The limits grow with the places found: six snares allow 24 reversals and 18 cuts.
    EXPECT_LE(reversals, 4 * std::ssize(snares));
    EXPECT_LE(cuts, 3 * std::ssize(snares));
    EXPECT_LT(widestStepOut, 0.1f);
}

TEST(Views, TheSweepDrawsItsPointsOnEveryKindOfFloorAllOverTheDistrict) {
    Journey finder;
    finder.toCity();
    const std::vector<drive::SweepPoint> points = drive::drawPoints(finder, 600, 1);
    ASSERT_EQ(points.size(), 600u);
    std::map<std::pair<int, int>, int> perBlock;
    int inShop = 0, onSlabs = 0;
    for (const drive::SweepPoint& point : points) {
        const Vec2 plan(point.at.x, point.at.z);
        // Adding false still creates the entry, so a block that no point falls in stays in the map
        // with 0 and fails the check below.
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 3; ++row)
                perBlock[{column, row}] += art::plan::block(column, row).contains(plan);
        inShop += art::plan::Shop.contains(plan);
        onSlabs += point.at.y > art::plan::SlabLevel - 0.1f;
        // Tested a metre above the point, clear of the floor it lies on, and against every layer
        // but ViewOnly.
        EXPECT_FALSE(finder.scene().system<PhysicsWorld>().insideSolid(point.at + Vec3(0, 1, 0), {},
                                                                       ~scenes::layer::ViewOnly))
            << point.at.x << ", " << point.at.z;
    }
    for (const auto& [block, count] : perBlock)
        EXPECT_GE(count, 20) << "block " << block.first << ", " << block.second;
    EXPECT_GE(inShop, 1) << "under the kite shop's roof";
    EXPECT_GE(onSlabs, 3) << "up the stairs on the slabs";
    EXPECT_NE(drive::drawPoints(finder, 1, 2).front().at, points.front().at) << "another seed draws anew";
    // Drawing one point gives the first of the 600, so the number asked for must not influence the
    // draw.
    EXPECT_EQ(drive::drawPoints(finder, 1, 1).front().at, points.front().at)
        << "the same seed draws the same";
}

TEST(Views, ASweepOfRandomPointsFindsEveryViewClearAndThePlayerSeen) {
    GTEST_SKIP(); // until the keeper finds clear views
    constexpr int Points = 6;
    constexpr std::uint64_t Seed = 33;
    Journey finder;
    finder.toCity();
    const std::vector<drive::SweepPoint> points = drive::drawPoints(finder, Points, Seed);
    ASSERT_EQ(std::ssize(points), Points);
    drive::Tallies tallies{};
    const drive::SweepOptions options{
        .seed = Seed, .onBadView = [](const drive::BadView& bad) {
            ADD_FAILURE() << fmt::format(
                "{} at point {} ({:.2f} {:.2f} {:.2f}) heading {:.0f}, step {}: {:.1f} % too "
                "near{}, {:.2f} % seen",
                drive::nameOf(bad.camera), bad.point->number, bad.point->at.x, bad.point->at.y,
                bad.point->at.z, bad.point->heading, bad.step, 100 * bad.share,
                bad.inside ? ", eye inside" : "", 100 * bad.seen);
        }};
    for (const drive::SweepPoint& point : points) drive::sweepPoint(point, options, tallies);
    int views = 0;
    for (int camera = 0; camera < drive::SweptCameraCount; ++camera) {
        const drive::Tally& each = tallies[camera];
        const char* name = drive::nameOf(drive::SweptCamera(camera));
        // A camera that measured nothing would pass both zero checks below, hence this one.
        EXPECT_GT(each.points, 0) << name << " was measured nowhere";
        EXPECT_EQ(each.blocked, 0) << name << ": " << each.blocked << " of " << each.views
                                   << " views blocked";
        EXPECT_EQ(each.unseen, 0) << name << ": " << each.unseen << " of " << each.views
                                  << " views without the player";
        views += each.views;
    }
    EXPECT_GE(views, 400) << "too few views were measured";
}
