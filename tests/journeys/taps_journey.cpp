#include "drive/sparring.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "game/player/sticks.h"
#include "support/journey.h"

#include <fmt/format.h>

using namespace game;
using Pointer = engine::PointerEvent::Kind;

namespace {

constexpr const char* Heave = "Eixo.puxEmbol";

/// A screen that runs at a low frame rate, where a finger often comes down and lifts between two frames.
struct Taps : testing::Test, drive::Sparring {
    Taps() : Sparring({.framesPerSecond = 10}) { toCity(); }

    ui::StickArea& walkingStick() { return *object("UiVirtJoyMove").find<ui::StickArea>(); }

    /// The centre of the control that is there for an operation.
    Vec2 centreOf(std::string_view operation) {
        for (const ui::PlacedControl& placed : app().canvas().visibleControls()) {
            const std::vector<std::string> names = placed.control->operations();
            if (!names.empty() && names.front() == operation) return (placed.min + placed.max) / 2.0f;
        }
        ADD_FAILURE() << operation << " is not on screen";
        return {};
    }

    /// A finger that comes down and lifts between two frames.
    void flick(std::int64_t finger, Vec2 point) {
        touch(finger, Pointer::Down, point);
        touch(finger, Pointer::Up, point);
    }

    /// Two thumbs in turn, the second down before the first is up: two taps between two frames.
    void drum(Vec2 point) {
        touch(1, Pointer::Down, point);
        touch(2, Pointer::Down, point);
        touch(1, Pointer::Up, point);
        touch(2, Pointer::Up, point);
    }

    void flyAlone() {
        for (int number = 1; number <= RivalCount; ++number) part(rigNumbered(number), "Rig").hide();
        launch(40);
        wait(2);
        state().invent.shield = 0;
    }

    /// Flies a rival's kite in from above, so that a link of its tail brushes the end of the player's line,
    /// and waits for the tug-of-war's button.
    bool tangle(Rig rig) {
        bring(rig, 6, 200);
        const Knot& link = part(rig, "Tail").find<LineRenderer>()->points[4];
        Vec3 kite = where("MyFullDock") + Vec3(4, 6, 0);
        for (float t = 0; t < 9 && state().eixo.embol != rig; t += frameSeconds()) {
            if (t > 1) kite += glm::normalize(onMyLine(0.96f) - link.position()) * 2.0f * frameSeconds();
            holdKiteAt(rig, kite);
            runFrame();
        }
        return state().eixo.embol == rig && until([&] { return canTap(Heave); }, 1);
    }

    /// The tug-of-war's bar, whose fill is the player's share: the only bar there that starts half full.
    ui::Image& tugBar() {
        std::function<ui::Image*(const Object&)> search = [&](const Object& at) -> ui::Image* {
            if (auto* image = at.find<ui::Image>(); image && image->fill() > 0.3f && image->fill() < 0.7f)
                return image;
            for (const Object* child : at.children())
                if (ui::Image* found = search(*child)) return found;
            return nullptr;
        };
        ui::Image* bar = search(object("TugOfWar"));
        if (!bar) throw std::logic_error("the tug-of-war's bar is not half full");
        return *bar;
    }
};

/// Where the buttons and the texts on the screen are, as the tools see them.
std::vector<ui::Box> buttonsAndTexts(ui::Canvas& canvas) {
    std::vector<ui::Box> boxes;
    for (const auto& [control, min, max] : canvas.visibleControls())
        if (!dynamic_cast<const ui::StickArea*>(control) && !control->operations().empty())
            boxes.push_back({min, max});
    for (const auto& [text, min, max] : canvas.visibleLabels()) boxes.push_back({min, max});
    return boxes;
}

/// A text on the screen, and the piece of the HUD that it belongs to: what lies directly in one of its
/// layers, which are the canvas's children and those of its "Play".
struct PlacedText {
    ui::Box box;
    const Object* piece;
};

std::vector<PlacedText> textsByPiece(ui::Canvas& canvas) {
    const Object& root = canvas.root().object();
    const auto isLayer = [&](const Object* at) {
        return at->parent() == &root ||
               (at->parent() && at->parent()->name == "Play" && at->parent()->parent() == &root);
    };
    std::vector<PlacedText> texts;
    std::function<void(const Object&, const Object*)> visit = [&](const Object& at, const Object* piece) {
        if (!at.shown()) return;
        if (!piece && at.parent() && isLayer(at.parent())) piece = &at;
        if (const auto* text = at.find<ui::Text>(); text && text->enabled()) {
            const ui::Box box = ui::Placement::of(text->element()).bounds();
            for (const auto& [words, min, max] : canvas.visibleLabels())
                if (words == text->text() && min == box.min && max == box.max) texts.push_back({box, piece});
        }
        for (const Object* child : at.children()) visit(*child, piece);
    };
    visit(root, nullptr);
    return texts;
}

bool overlap(const ui::Box& one, const ui::Box& other) {
    return !one.within(other).empty();
}

std::string describe(const ui::Box& box) {
    return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", box.min.x, box.min.y, box.max.x, box.max.y);
}

TEST_F(Taps, AFingerOnTheAdvertOfferOrOnAPrizeIsNotTheWalkingSticks) {
    ASSERT_TRUE(until([&] { return state().menu.clockS == 25; }, 60));
    state().menu.clockM = 2;
    state().menu.clockS = 29;
    ASSERT_TRUE(until([&] { return canTap("InterstitialAdManager.ShowAd"); }, 3));
    const Vec2 offer = centreOf("InterstitialAdManager.ShowAd");
    // The bonus that an advert or a won duel pays: three discs that fly in, and stop in the stick's area.
    state().menu.bonus = Bonus::Small;
    wait(1.5f);
    std::vector<std::pair<std::string, Vec2>> points{{"the rays round the offer", offer + Vec2(-64, 0)},
                                                     {"the offer's caption", offer + Vec2(0, -74)}};
    for (const Object* piece : object("Bonus").children())
        if (piece->name == "Prize")
            points.emplace_back("a prize", ui::Placement::of(*piece->find<ui::Element>()).bounds().centre());
    // Last, since it brings up the advert over the whole screen.
    points.emplace_back("the offer's button", offer);
    ASSERT_EQ(points.size(), 6u);

    for (const auto& [what, point] : points) {
        ASSERT_TRUE(ui::Box({0, 0}, app().canvas().screenSize()).contains(point));
        const Vec3 standing = where("Player");
        touch(7, Pointer::Down, point);
        touch(7, Pointer::Move, point + Vec2(0, 40));
        runFrame();
        EXPECT_FALSE(walkingStick().held()) << what << " at " << point.x << ", " << point.y;
        wait(0.3f);
        touch(7, Pointer::Up, point + Vec2(0, 40));
        EXPECT_LT(glm::distance(where("Player"), standing), 0.05f) << what;
        if (state().menu.bonus == Bonus::Large) return; // The offer's button showed the advert.
    }
}

TEST_F(Taps, EachTapBetweenTwoFramesCounts) {
    flyAlone();
    // A tap on the give-line button, down and up between two frames, gives line for a frame.
    const float length = state().eixo.dist;
    for (int tap = 0; tap < 10; ++tap) {
        flick(1, centreOf("Eixo.vaiOn"));
        wait(0.2f);
    }
    EXPECT_GT(state().eixo.dist, length + 1) << "ten quick taps on the give-line button";

    // Each tap on the tug-of-war's button heaves once, however the taps of two thumbs fall between frames.
    for (const Rig rig : {Rig::B01, Rig::B02}) {
        ASSERT_TRUE(tangle(rig));
        ui::Image& bar = tugBar();
        const float half = bar.fill();
        flick(1, centreOf(Heave));
        EXPECT_GT(bar.fill(), half + 0.05f) << "a tap between two frames";
        // Past the middle, each heave adds a tenth.
        const float before = bar.fill();
        drum(centreOf(Heave));
        EXPECT_GT(bar.fill(), before + 0.19f) << "two thumbs' taps between two frames";
        for (int frame = 0; frame < 100 && state().eixo.embol == rig; ++frame) {
            drum(centreOf(Heave));
            wait(0.2f);
        }
        EXPECT_TRUE(isCut(rig) && !lost()) << "two thumbs drumming five times a second win";
        part(rig, "Rig").hide();
        wait(1);
    }
}

TEST_F(Taps, TapsMeantForTheTugOfWarDoNotFallOnWhatTakesItsPlace) {
    flyAlone();
    // A tap that lasts a frame, three times a second: fast enough to win a tangle.
    const auto hammer = [&](Vec2 point) {
        touch(1, Pointer::Down, point);
        runFrame();
        touch(1, Pointer::Up, point);
        wait(0.2f);
    };
    bool pulled = false, chooserOpened = false;
    afterEachFrame = [&] {
        pulled |= state().eixo.puxa;
        chooserOpened |= state().invent.open;
    };

    // Won: the reel's pull button comes back where the heave was.
    ASSERT_TRUE(tangle(Rig::B01));
    const Vec2 heave = centreOf(Heave);
    while (state().eixo.embol != Rig::None) hammer(heave);
    ASSERT_TRUE(isCut(Rig::B01) && !lost());
    for (int tap = 0; tap < 4; ++tap) hammer(heave);
    EXPECT_FALSE(pulled) << "the pull button took taps meant for the heave";
    part(Rig::B01, "Rig").hide();
    wait(1);

    // Lost: the rival wins the tug under the player's hammering, which goes on as the player is put back on
    // foot, with the kite button where the heave was.
    ASSERT_TRUE(tangle(Rig::B02));
    ui::Image& bar = tugBar();
    for (int tap = 0; tap < 3; ++tap) hammer(heave);
    bar.setFill(0);
    hammer(heave);
    ASSERT_TRUE(lost());
    for (float t = 0; t < 12 && !state().movPlayer.onFoot(); t += 0.3f) hammer(heave);
    ASSERT_TRUE(state().movPlayer.onFoot());
    for (int tap = 0; tap < 4; ++tap) hammer(heave);
    EXPECT_FALSE(chooserOpened) << "the kite button took taps meant for the heave";

    // Once the hammering has stopped, the button in its place works.
    afterEachFrame = nullptr;
    wait(1);
    tap("MovPlayer.InventOn");
    wait(1);
    EXPECT_TRUE(state().invent.open);
}

TEST_F(Taps, TheRivalsMarkersAndTheTutorialsBarCoverNoButtonAndNoFigure) {
    // The tutorial comes with the first kite that is taken out, here at the kite shop's stall, whose sign
    // is up at the top of the screen.
    wait(2);
    go(Vec3(115, 10.3f, 80));
    taps({"MovPlayer.InventOn", "Invent.InvReady"}, 1);
    int framesChecked = 0, markersSeen = 0, coveringFrames = 0, tutorialFrames = 0;
    std::string firstCover;
    afterEachFrame = [&] {
        ui::Canvas& canvas = app().canvas();
        const std::vector<ui::Box> kept = buttonsAndTexts(canvas);
        const std::vector<PlacedText> texts = textsByPiece(canvas);
        tutorialFrames += shows("Tutorial de Pipa") && shows("Loja de pipas");
        bool covering = false;
        // No piece of the HUD, such as a panel, a notice or the tutorial, lies over the texts of another.
        for (const auto& [box, piece] : texts)
            for (const auto& [otherBox, otherPiece] : texts)
                if (piece != otherPiece && overlap(box, otherBox)) {
                    covering = true;
                    if (firstCover.empty())
                        firstCover = "texts at " + describe(box) + " and " + describe(otherBox);
                }
        for (int number = 1; number <= RivalCount; ++number) {
            const auto& pin = *object(fmt::format("B{:02}MarkerPin", number)).find<ui::Image>();
            if (!pin.enabled()) continue;
            ++markersSeen;
            const ui::Box drawn = ui::Placement::of(pin.element()).bounds();
            for (const ui::Box& box : kept)
                if (overlap(drawn, box)) {
                    covering = true;
                    if (firstCover.empty())
                        firstCover =
                            fmt::format("marker {} {} over {}", number, describe(drawn), describe(box));
                }
        }
        coveringFrames += covering;
        ++framesChecked;
    };
    wait(14);
    hold("Eixo.vaiOn", 6);
    // The rivals fly all about, and the view turns round the sky, so that the markers sweep the edges.
    for (const Vec2 turn : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 1), Vec2(-1, -1)}) {
        stick("UiPipaLook", turn);
        wait(4);
        liftStick("UiPipaLook");
        wait(1);
    }
    afterEachFrame = nullptr;
    EXPECT_GT(tutorialFrames, 20);
    EXPECT_GT(markersSeen, 500);
    EXPECT_EQ(coveringFrames, 0) << "of " << framesChecked << " frames; the first: " << firstCover;
}

} // namespace
