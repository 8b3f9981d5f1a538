#pragma once

#include "engine/input/events.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/placement.h"

namespace engine::ui {

/// A control as it stands on the screen.
struct PlacedControl {
    Control* control;
    /// The corners of what can be seen of it, in screen pixels from the bottom left.
    Vec2 min, max;
};

/// A text as it stands on the screen.
struct PlacedText {
    std::string text;
    /// The corners of its box, in screen pixels from the bottom left.
    Vec2 min, max;
};

/// A scene's screen: the root of its elements, and the way in for fingers and typing.
class Canvas : public System {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    explicit Canvas(Scene& scene);
    ~Canvas() override;

    /// Covers the whole screen.
    Element& root();
    float pixelsPerUnit() const;

    /// Moves and lifts of fingers that are not down are ignored.
    void handle(const PointerEvent& event);
    void handle(const TextEvent& event);
    /// Takes every finger away from its control.
    void releaseAll();
    /// Whether a text field is open.
    bool typing() const;

    /// The control that a finger at that point would get, if any. A stick's area, which is wide and unseen,
    /// gives way to any other control there, whatever their order.
    Control* controlAt(Vec2 pixels);
    /// The usable controls on the screen, back to front.
    std::vector<PlacedControl> visibleControls();
    /// The texts on the screen, back to front, without icons.
    std::vector<std::string> visibleTexts();
    /// The same texts, with where each is drawn.
    std::vector<PlacedText> visibleLabels();
    /// In pixels.
    Vec2 screenSize() const { return Vec2(scene_.screenSize); }

    /// Keeps an element off the buttons and the texts on the screen, but for those under `family`, which is
    /// by default the element itself. At the end of each frame it goes to the nearest place where it covers
    /// none: from where the rules put it or, with `fromHome`, from where it was when this was called.
    void keepClear(Element& element, const Element* family = nullptr, bool fromHome = false);

    void afterFrame(float dt) override;

private:
    friend class Control;
    friend class TextField;

    struct Finger {
        std::int64_t id;
        Control* control;
        Vec2 downAt;
    };

    /// Where a hammered control was when a finger last came down on it, in pixels, and when, in real
    /// seconds.
    struct Hammered {
        const Control* control;
        Box box;
        double at;
    };

    /// An element that is kept off the buttons and the texts of others.
    struct Clearing {
        Element* element;
        const Element* family;
        std::optional<Vec2> home;
    };

    /// A button or a text, in pixels, and its element.
    struct Kept {
        Box box;
        const Element* element;
    };

    void press(const PointerEvent& event);
    /// Whether a finger at that point is one more of the taps that a hammered control has just left behind.
    bool strayTap(Vec2 point);
    void rememberHammered(const Control& control);
    void drag(Finger& finger, Vec2 point);
    void release(std::size_t index, bool inside);
    void releaseHidden();
    void forget(const Control& control);

    /// Fills `kept_` with the buttons and texts on the screen.
    void gatherKept();
    /// The nearest point to `at` where a box of that half size, centred there, covers nothing kept but what
    /// lies under `family`; none if there is no such point beside them with the box's middle on the screen.
    std::optional<Vec2> clearOf(Vec2 at, Vec2 half, const Element& family);
    /// Whether it moved.
    bool clear(const Clearing& clearing);
    void clearAll();

    Scene& scene_;
    Element& root_;
    std::vector<Finger> fingers_;
    std::vector<Hammered> hammered_;
    std::vector<Clearing> clearings_;
    /// This frame's buttons and texts that HUD elements keep off, and the boxes of those that one must.
    std::vector<Kept> kept_;
    std::vector<Box> boxes_;
    TextField* openField_ = nullptr;
};

/// Turns canvases into triangles. It owns the fonts and the atlas, which outlive scenes.
class CanvasPainter {
public:
    /// Throws `SetupError` if a font is missing.
    CanvasPainter();
    ~CanvasPainter();

    /// Valid until the next call.
    const Overlay& paint(Canvas& canvas);

private:
    struct Tools;
    std::unique_ptr<Tools> tools_;
};

} // namespace engine::ui
