/*
 * Drives the UI through a real canvas with made-up pointer and text events, then compares the
 * resulting calls, positions or values with what is expected. Pointer events go straight to the
 * canvas, and time passes only when a test calls `run`, so the order of fingers and frames is part
 * of each case. The buttons' callbacks append to one shared string, which makes a wrong order fail
 * as well as a missing call. The last two tests look at text layout and at the painted overlay
 * instead.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/text_layout.h"
#include "support/bench.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace engine::ui;
using Kind = PointerEvent::Kind;

// `Bench` is a base, so its scene is already built when `canvas` and `root` are bound to it. Where
// a test leaves the screen size alone, the points used fit 1280 by 720 with y upwards: an element
// at (-200, 0) from the centre is touched at (440, 360).
struct Screen : testing::Test, Bench {
    Canvas& canvas = scene.system<Canvas>();
    Element& root = canvas.root();
    /// The names of the operations that have been called.
    std::string calls;

    // The name is captured by copy because the operation is kept by a button and runs long after
    // this call has returned.
    Operation record(const std::string& name) {
        return {name, [this, name] { calls += name; }};
    }
    // Marks a hold's start with "+", its end with "-" and a tap with "!", so a full press of "a"
    // reads "a+a-a!" and one that ends elsewhere reads "a+a-".
    Button& addButton(Element& parent, const Layout& layout, const std::string& name) {
        return parent.child(name, layout)
            .add<Button>()
            .onHold(record(name + "+"), record(name + "-"))
            .onTap(record(name + "!"));
    }
    void finger(int id, Kind kind, Vec2 point) { canvas.handle(PointerEvent{kind, id, point}); }
};

// The layout scales by the smaller ratio to 1280 by 720. At 640 by 480 that is 0.5, not 0.67, so x
// is 640 - 100 * 0.5 + 10 * 2 * 0.5 = 600 and y is 480 - 50 * 0.5 = 455. At 3360 by 1440 the
// height decides, with a factor of 2.
TEST_F(Screen, AnchorsHoldFromSquareScreensToWideOnes) {
    Element& corner = root.child("Corner", {.anchor = anchor::TopRight, .position{-100, -50}});
    Element& inner = corner.child("Inner", {.position{10, 0}});
    corner.setScale(2);
    for (const auto& [size, expected] : {std::pair(IVec2(1280, 720), Vec2(1200, 670)),
                                         {{640, 480}, {600, 455}},
                                         {{3360, 1440}, {3200, 1340}}}) {
        scene.screenSize = size;
        EXPECT_EQ(inner.screenPosition(), expected);
        // Goes the other way, from the screen back through the corner's scale of 2 and the
        // screen's own factor.
        inner.setScreenPosition({300, 200});
        EXPECT_LT(glm::distance(inner.screenPosition(), Vec2(300, 200)), 0.01f);
        // The next size expects the offset of 10 again, which setting the screen position has
        // replaced.
        inner.setPosition({10, 0});
    }
}

TEST_F(Screen, EachFingerKeepsItsOwnButtonAndTapsOnlyWhenItLiftsThere) {
    addButton(root, {.position{-200, 0}, .size = Vec2(100)}, "a");
    addButton(root, {.position{200, 0}, .size = Vec2(100)}, "b");
    finger(1, Kind::Down, {440, 360});
    finger(2, Kind::Down, {840, 360});
    // The third finger lands on a button that the second already holds, so it adds no "b+", and
    // its lift below ends nothing.
    finger(3, Kind::Down, {840, 360});
    // Lifts in the frame of the press are let go a frame later.
    run(0.02f);
    finger(3, Kind::Up, {840, 360});
    // The first finger lifts over the other button: its own is released without a tap, and the
    // other does not react.
    finger(1, Kind::Up, {840, 360});
    finger(2, Kind::Up, {840, 360});
    EXPECT_EQ(calls, "a+b+a-b-b!");
}

TEST_F(Screen, AHeldButtonIsReleasedWhenHiddenOrDestroyed) {
    for (const auto remove : {&Object::hide, &Object::destroy}) {
        calls.clear();
        Button& button = addButton(root, Fill, "a");
        finger(1, Kind::Down, {5, 5});
        EXPECT_EQ(button.element().scale(), 1);
        (button.object().*remove)();
        run(0.02f);
        // The lift comes after the button has gone, and must add neither a second "a-" nor a tap.
        finger(1, Kind::Up, {5, 5});
        EXPECT_EQ(calls, "a+a-");
        // Until then, a finger there would be taken as one more meant for the button that has gone.
        run(1);
    }
}

/// A stick's area that tells when it gets a finger.
struct TestStick : StickArea {
    using StickArea::StickArea;
    // A minimal stick: it only remembers whether it is pressed and passes a value through
    // unchanged as its travel.
    bool held() const override { return held_; }
    Vec2 travelFor(Vec2 value) const override { return value; }
    void onPress(Vec2) override { held_ = true; }
    void onRelease(bool) override { held_ = false; }
    bool held_ = false;
};

// One button is added before the stick and one after it, so neither drawing order may let the
// stick, which fills the screen, take a press that lands on a button.
TEST_F(Screen, AStickGivesWayToAnyButtonInItsAreaWhateverTheirOrder) {
    addButton(root, {.position{-200, 0}, .size = Vec2(100)}, "under");
    auto& stick = root.child("Stick", Fill).add<TestStick>();
    addButton(root, {.position{200, 0}, .size = Vec2(100)}, "over");
    for (const Vec2 button : {Vec2(440, 360), Vec2(840, 360)}) {
        finger(1, Kind::Down, button);
        EXPECT_FALSE(stick.held()) << button.x;
        run(0.02f);
        finger(1, Kind::Up, button);
    }
    EXPECT_EQ(calls, "under+under-under!over+over-over!");
    // This point is clear of both buttons, which reach only from 310 to 410 in height, so the
    // stick takes the finger.
    finger(1, Kind::Down, {640, 600});
    EXPECT_TRUE(stick.held());
}

TEST_F(Screen, EachTapCountsThoughItComesDownAndLiftsBetweenTwoFrames) {
    addButton(root, {.position{-200, 0}, .size = Vec2(100)}, "held");
    root.child("Hammered", {.position{200, 0}, .size = Vec2(100)}).add<Button>().onDown(record("h"));
    // No frame runs between these four events, so both presses are reported at once while both
    // lifts wait for the next frame.
    for (int tap = 0; tap < 2; ++tap) {
        finger(1, Kind::Down, {440, 360});
        finger(1, Kind::Up, {440, 360});
    }
    EXPECT_EQ(calls, "held+held+") << "held through the next frame";
    run(0.02f);
    EXPECT_EQ(calls, "held+held+held-held!held-held!") << "each tap lifts a frame later";

    // `onDown` reports the press itself, so a second finger counts even while the first is still
    // down, unlike on a button with `onHold`.
    calls.clear();
    finger(1, Kind::Down, {840, 360});
    finger(2, Kind::Down, {840, 360});
    finger(1, Kind::Up, {840, 360});
    finger(2, Kind::Up, {840, 360});
    EXPECT_EQ(calls, "hh") << "one tap for each of two thumbs";
}

TEST_F(Screen, FingersThatLandWhereAHammeredButtonHasJustGoneAreNotTakenByWhatIsThere) {
    addButton(root, Fill, "beneath");
    Element& hammered = root.child("Hammered", {.size = Vec2(100)});
    hammered.add<Button>().onDown(record("h"));
    // One tap takes 0.3 s, of which 0.2 s pass between its lift and the next press.
    const auto tap = [&](Vec2 point) {
        finger(1, Kind::Down, point);
        run(0.1f);
        finger(1, Kind::Up, point);
        run(0.2f);
    };
    tap({640, 360});
    hammered.object().hide();
    // The hammering goes on for a second, with gaps shorter than half a second, and is lost.
    for (int more = 0; more < 3; ++more) tap({640, 360});
    EXPECT_EQ(calls, "h");
    tap({100, 100});
    EXPECT_EQ(calls, "hbeneath+beneath-beneath!") << "away from where it was";

    // With the 0.2 s after the last lost tap and the 0.3 s of the tap elsewhere, this leaves the
    // spot untouched for 1.1 s.
    run(0.6f);
    calls.clear();
    tap({640, 360});
    EXPECT_EQ(calls, "beneath+beneath-beneath!") << "once the hammering has stopped";
}

// The front button is 400 wide in a window of 200, so x = 800 lies on the button but outside the
// window, and only clipping takes it away.
TEST_F(Screen, TheTopmostControlThatCanBeSeenIsHit) {
    Button& back = addButton(root, Fill, "back");
    Element& window = root.child("Window", {.size = Vec2(200)});
    Button& front = addButton(window, {.size = Vec2(400)}, "front");
    // A depth of zero leaves the width and height as they were, so the button must still be hit.
    window.object().setLocalScale({1, 1, 0});
    EXPECT_EQ(canvas.controlAt({800, 360}), &front);
    window.clips = true;
    EXPECT_EQ(canvas.controlAt({800, 360}), &back);
    EXPECT_EQ(canvas.controlAt({640, 360}), &front);
    // Turned by 90 degrees about y, the window is edge-on and has no width on the screen, so the
    // point falls through to the button behind.
    window.object().setLocalRotation(euler(0, 90, 0));
    EXPECT_EQ(canvas.controlAt({640, 360}), &back);
}

TEST_F(Screen, ADragFromAButtonScrollsItsListAndTheScrollbarFollows) {
    Element& window = root.child("Window", {.size = Vec2(200)});
    Element& content =
        window.child("Content", {.anchor = anchor::TopLeft, .size{200, 600}, .pivot = anchor::TopLeft});
    content.add<Button>().onTap(record("tap"));
    Element& bar = root.child("Bar", {.position{200, 0}, .size{20, 200}});
    auto& scrollbar = bar.add<Slider>("bar", bar.child("Handle", {.size = Vec2(20)}), 0.0f, 1.0f);
    window.add<ScrollList>(content, ScrollList::Axis::Vertical).setScrollbar(scrollbar);

    // The content overflows its window by 600 - 200 = 400. The finger travels 120, but the
    // expected 0.25 is 100 / 400: the first 20 turn the press into a drag and do not scroll. That
    // also costs the button its tap.
    finger(1, Kind::Down, {640, 280});
    finger(1, Kind::Move, {640, 300});
    finger(1, Kind::Move, {640, 400});
    finger(1, Kind::Up, {640, 400});
    EXPECT_EQ(calls, "");
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.25f);

    // A press near the bar's lower end works the other way round, moving the content to its full
    // 400.
    finger(1, Kind::Down, {840, 262});
    run(0.02f);
    EXPECT_FLOAT_EQ(content.position().y, 400);
}

TEST_F(Screen, AFieldTakesWholeCharactersWhileItIsOpen) {
    Element& box = root.child("Field", {.size = Vec2(100)});
    auto& field = box.add<TextField>("field", box.add<Text>("", TextStyle{}));
    field.open();
    // The two backspaces must remove "õ" and "ç" whole, though each takes two bytes in UTF-8,
    // which leaves "op" before the "s".
    canvas.handle(TextEvent{"opçõ\b\bs"});
    // A press outside the box closes the field, so the text sent next has nowhere to go.
    finger(1, Kind::Down, {5, 5});
    canvas.handle(TextEvent{"late"});
    EXPECT_EQ(field.text(), "ops");
    EXPECT_FALSE(canvas.typing());
}

TEST(TextLayout, WrapsThenShrinksSoThatEveryLetterIsInsideTheBox) {
    Typeface typeface(Font::Text);
    TextLayout layout;
    // Two words can wrap in the narrow box at full size, but a single long word cannot, and three
    // lines at 28 need at least 84 where there are 60.
    const struct {
        const char* text;
        Vec2 box;
        bool shrinks;
    } cases[]{{"Opções de jogo", {400, 40}, false},
              {"Opções de jogo", {120, 80}, false},
              {"Desvanecimiento", {120, 80}, true},
              {"one\r\ntwo\nthree", {400, 60}, true}};
    for (const auto& [text, box, shrinks] : cases) {
        SCOPED_TRACE(text);
        layout.arrange(text, {.size = 28}, {{}, box}, typeface);
        EXPECT_EQ(layout.size() < 28, shrinks);
        for (const TextLayout::Letter& letter : layout.letters()) {
            EXPECT_NE(letter.glyph, 0u);
            if (letter.character > ' ') {
                // Takes a point one advance to the right of the pen and 0.7 of the size above it
                // as the letter's far corner. Spaces and control characters are exempt.
                EXPECT_TRUE(Box({{}, box}).contains(letter.pen + Vec2(letter.advance, 0.7f) * layout.size()));
                EXPECT_TRUE(Box({{}, box}).contains(letter.pen));
            }
        }
    }
}

TEST_F(Screen, SpritesAndLettersShareOneDrawEvenWhenTheyOverflowTheFirstAtlas) {
    constexpr int Sprites = 40;
    for (int i = 0; i < Sprites; ++i) {
        // Each sprite's red value is its own index, which later tells whether its quad points at
        // the right part of the atlas.
        const auto paint = [i] { return Bitmap(IVec2(256), Color8(i, 0, 0, 255)); };
        root.child("Sprite", {.size = Vec2(256)}).add<Image>(std::make_shared<Texture>("sprite", paint));
    }
    root.add<Text>("Olá", TextStyle{.outline = 2});

    CanvasPainter painter;
    const Overlay& overlay = painter.paint(canvas);
    ASSERT_EQ(overlay.batches.size(), 1u);
    Bitmap atlas = *overlay.batches[0].texture->bitmap();
    // Parts of the atlas may be held as patches beside the base bitmap, so they are laid over a
    // copy before any texel is read.
    for (const auto& [corner, patch] : overlay.batches[0].texture->patches())
        for (int y = 0; y < patch.size.y; ++y)
            for (int x = 0; x < patch.size.x; ++x) atlas.at(corner.x + x, corner.y + y) = patch.at(x, y);
    // The root's text is painted before its children, so the sprites' quads, four vertices each,
    // are the last ones and are counted from the end.
    const Overlay::Vertex* quad = &overlay.vertices[overlay.vertices.size() - 4 * Sprites];
    for (int i = 0; i < Sprites; ++i, quad += 4) {
        // Two opposite corners average to the middle of the sprite, well away from its neighbours
        // in the atlas.
        const IVec2 texel((quad[0].uv + quad[2].uv) / 2.0f * Vec2(atlas.size));
        EXPECT_EQ(atlas.at(texel.x, texel.y).r, i);
    }
}

} // namespace
