/*
 * Assembles themed controls out of elements, images and texts. Nearly all of it rests on `picture`
 * and `label`, which add one child each; the buttons, bars, dialogs and rows combine these and
 * return references to the parts a screen needs to bind or change. Several methods read `fullSize`
 * while they build, so their parents and layouts must have their size by then, and those measures
 * do not follow a later change.
 */
#include "art/ui/widgets.h"

#include <algorithm>
#include <fmt/format.h>

namespace art {
namespace {

using namespace ui::anchor;

constexpr float PanelCorner = 32, KeyCorner = 24;
/// A key's face is seen above its lip, so what stands on it is raised by this much.
constexpr float Lift = 2.5f;
constexpr float TrackWidth = 18;

/// Covers a share of the parent's face.
constexpr ui::Layout onFace(float share) {
    // `stretch` is a share of the parent's size, to which a layout's `size` is added.
    return {.position{0, Lift}, .stretch{share, share}};
}

/// The right-hand part of a settings row.
constexpr ui::Layout RowControl{
    .anchor = Right, .position{-6, 0}, .size{0, -8}, .pivot = Right, .stretch{0.52f, 1}};

} // namespace

TextureRef Widgets::sprite(Icon icon) const {
    // The icon's number, in hexadecimal, is part of the name, so that different icons get
    // different textures.
    return library_.texture(fmt::format("ui/icon {:X}", static_cast<unsigned>(icon)),
                            [icon] { return paintIcon(icon); });
}

ui::Image& Widgets::picture(ui::Element& parent, const ui::Layout& layout, TextureRef texture,
                            Color color) const {
    return parent.child("Picture", layout).add<ui::Image>(std::move(texture), color);
}

ui::Image& Widgets::icon(ui::Element& parent, const ui::Layout& layout, Icon icon, Color color) const {
    return picture(parent, layout, sprite(icon), color);
}

ui::Text& Widgets::label(ui::Element& parent, const ui::Layout& layout, std::string_view text,
                         const ui::TextStyle& style) const {
    return parent.child("Label", layout).add<ui::Text>(text, style);
}

ui::Image& Widgets::patch(ui::Element& parent, const ui::Layout& layout, Color color, float corner) const {
    ui::Image& image = picture(parent, layout, sprites.rounded, color);
    image.corner = corner;
    return image;
}

ui::Image& Widgets::key(ui::Element& parent, const ui::Layout& layout, Color color) const {
    ui::Image& image = picture(parent, layout, sprites.key, color);
    image.corner = KeyCorner;
    return image;
}

ui::Element& Widgets::panel(ui::Element& parent, const ui::Layout& layout, Color color) const {
    // The sprite's middle is 0.8 grey, and 0.8 * 1.25 = 1 brings back the colour asked for.
    ui::Image& image = picture(parent, layout, sprites.panel, shade(color, 1.25f));
    image.corner = PanelCorner;
    // The control is what shields the things behind; `patch` has none and lets touches through.
    image.element().add<ui::Control>();
    return image.element();
}

ui::Text& Widgets::ribbon(ui::Element& panel, float width) const {
    constexpr float Height = 72;
    // Centred on the panel's top edge, so half of its 72 stands above the panel. The band is 30
    // wider than `width`, and its text 74 narrower than the band, to keep clear of the forks: 480
    // gives 510 and 436.
    ui::Image& band = picture(panel, at(Top, {}, {width + 30, Height}), sprites.ribbon, theme::Accent);
    band.corner = Height / 2;
    return label(band.element(), {.position{0, Lift}, .size{-74, -16}, .stretch{1, 1}}, {},
                 theme::sized(theme::Title, 40));
}

Dialog Widgets::dialog(ui::Element& parent, Vec2 size) const {
    ui::Element& veil = picture(parent, ui::Fill, {}, theme::Veil).element();
    veil.add<ui::Control>();
    // Set 14 below the centre to balance the ribbon that stands out above. The panel is made
    // opaque here, since the veiled scene would otherwise show through it.
    ui::Element& body = panel(veil, at({0, -14}, size), withAlpha(theme::Panel, 1));
    return {veil, body, ribbon(body, std::min(size.x - 160, 480.0f))};
}

IconButton Widgets::roundButton(ui::Element& parent, const ui::Layout& layout, Icon icon, Color color) const {
    ui::Image& face = picture(parent, layout, sprites.roundKey, color);
    ui::Element& element = face.element();
    // `this->` is needed because the parameter `icon` hides the method. The braces run from left
    // to right, so the button is added before its icon.
    return {element, element.add<ui::Button>(), face, this->icon(element, onFace(0.64f), icon)};
}

IconButton Widgets::holdButton(ui::Element& parent, const ui::Layout& layout, Icon icon, Color color) const {
    const IconButton made = roundButton(parent, layout, icon, color);
    picture(made.element, inset(2, 2), sprites.ring, withAlpha(color::White, 0.9f));
    // Takes back the lift that `onFace` gave, so that the icon sits in the middle of the ring.
    made.icon.element().setPosition({});
    return made;
}

IconButton Widgets::tile(ui::Element& parent, const ui::Layout& layout, TextureRef picture,
                         Color color) const {
    ui::Image& face = key(parent, layout, color);
    ui::Element& element = face.element();
    const Vec2 size = element.fullSize();
    // The shorter side counts, so the picture stays square on an oblong tile: 120 by 80 gives 56.
    const ui::Layout square = at({0, Lift}, Vec2(std::min(size.x, size.y) * 0.7f));
    return {element, element.add<ui::Button>(), face, this->picture(element, square, std::move(picture))};
}

IconButton Widgets::tab(ui::Element& parent, const ui::Layout& layout, Icon icon) const {
    return tile(parent, layout, sprite(icon));
}

IconButton Widgets::closeButton(ui::Element& panel) const {
    return roundButton(panel, at(TopRight, {-16, -12}, {80, 80}), Icon::Close, theme::Bad);
}

TextButton Widgets::textButton(ui::Element& parent, const ui::Layout& layout, std::string_view text,
                               Color color) const {
    ui::Image& face = key(parent, layout, color);
    ui::Element& element = face.element();
    // The lettering grows with the button: 32 at a height of 80, never below 26 (up to a height of
    // 56) nor above 40 (from 112).
    const auto style = theme::sized(theme::Label, std::clamp(12 + element.fullSize().y / 4, 26.0f, 40.0f));
    return {element, element.add<ui::Button>(), face,
            label(element, {.position{0, Lift}, .size{-32, -26}, .stretch{1, 1}}, text, style)};
}

TextButton Widgets::textButton(ui::Element& parent, const ui::Layout& layout, Icon icon, Color color) const {
    const TextButton made = textButton(parent, layout, "", color);
    const float side = std::min(made.element.fullSize().y * 0.62f, 70.0f);
    this->icon(made.element, at(Left, {18 + side / 2, Lift}, Vec2(side)), icon);
    // The text loses `side + 8` of width and moves right by half of that, so its right edge stays
    // put and its left edge clears the icon. At a height of 80 the icon is 49.6 wide and ends at
    // 67.6, and the text starts at 73.6.
    made.text.element().size.x -= side + 8;
    // `setPosition` replaces the whole position, so the lift has to be given again.
    made.text.element().setPosition({side / 2 + 4, Lift});
    return made;
}

ui::Slider& Widgets::slider(ui::Element& parent, const ui::Layout& layout, std::string name, float min,
                            float max) const {
    constexpr float Knob = 52;
    ui::Element& element = parent.child("Slider", layout);
    // `progressBar` takes 3 from each side for its rim, so the extra 6 leaves the coloured bar
    // exactly `TrackWidth` thick. The track stops 13 short of each end of the slider.
    const ProgressBar track = progressBar(element, {.size{-Knob / 2, TrackWidth + 6}, .stretch{1, 0}});
    ui::Element& knob = picture(element, at({}, Vec2(Knob)), sprites.roundKey).element();
    auto& made = element.add<ui::Slider>(std::move(name), knob, min, max);
    made.setTrail(track.bar);
    return made;
}

ProgressBar Widgets::progressBar(ui::Element& parent, const ui::Layout& layout, Color color) const {
    ui::Element& hollow = patch(parent, layout, withAlpha(theme::Ink, 0.85f), PanelCorner).element();
    // The bar is a child of the hollow, so moving or hiding the returned element takes both along.
    return {hollow, patch(hollow, inset(3, 3), color, PanelCorner)};
}

ScrollView Widgets::scrollView(ui::Element& parent, const ui::Layout& layout, std::string name,
                               ui::ScrollList::Axis axis, float length) const {
    const bool upright = axis == ui::ScrollList::Axis::Vertical;
    // Unit vectors that let one set of layouts serve both directions. For a vertical list of
    // length 900, the content gets a size of {0, 900} and a stretch of {1, 0}.
    const Vec2 along = upright ? Vec2(0, 1) : Vec2(1, 0), across = 1.0f - along;
    ui::Element& element = parent.child("Scroll view", layout);
    ui::Element& window = element.child("Window");
    ui::Element& content = window.child(
        "Content", {.anchor = TopLeft, .size = along * length, .pivot = TopLeft, .stretch = across});

    // Anchored at the view's edge but pivoted on its own opposite side, so it lies wholly outside.
    // Leave 40 units free there.
    ui::Element& bar = element.child("Scrollbar", {.anchor = upright ? Right : Bottom,
                                                   .size = across * 40.0f,
                                                   .pivot = upright ? Left : Top,
                                                   .stretch = along});
    patch(bar, {.size = across * 10.0f, .stretch = along});
    // The thumb shows how much of the content is in view: 400 of 1600 gives 0.25. The limits keep
    // it large enough to see in a long list, and leave it room to move in a short one. `length`
    // must be above zero, as it divides.
    const float seen = std::clamp(glm::dot(element.fullSize(), along) / length, 0.15f, 0.7f);
    ui::Image& thumb = patch(bar, {.size = across * TrackWidth, .stretch = along * seen}, theme::Accent);
    // The slider belongs to the whole bar, 40 across, and not to the narrower thumb. Its range of
    // 0 to 1 does not depend on the length of the list.
    auto& scrollbar = bar.add<ui::Slider>(std::move(name), thumb.element(), 0.0f, 1.0f);
    auto& list = window.add<ui::ScrollList>(content, axis);
    list.setScrollbar(scrollbar);
    return {element, content, list, scrollbar};
}

ui::TextField& Widgets::textField(ui::Element& parent, const ui::Layout& layout, std::string name) const {
    ui::Element& box = patch(parent, layout, withAlpha(color::White, 0.94f)).element();
    // Dark lettering, since the box is almost white and the theme's panel text is meant for dark
    // ground.
    ui::Text& view = label(box, inset(20, 6), {}, theme::left(theme::tinted(theme::Body, theme::Ink)));
    return box.add<ui::TextField>(std::move(name), view);
}

// Returns the caption, and the row methods find the row as the parent of its element. The caption
// must therefore stay a direct child of the patch.
ui::Text& Widgets::captionedRow(ui::Element& parent, const ui::Layout& layout) const {
    constexpr ui::Layout Caption{
        .anchor = Left, .position{22, 0}, .size{-38, -10}, .pivot = Left, .stretch{0.48f, 1}};
    return label(patch(parent, layout, theme::Well, KeyCorner).element(), Caption, {},
                 theme::left(theme::Body));
}

StepperRow Widgets::stepperRow(ui::Element& parent, const ui::Layout& layout) const {
    ui::Text& caption = captionedRow(parent, layout);
    ui::Element& row = *caption.element().parent();
    ui::Element& stepper = row.child("Stepper", RowControl);
    // The arrows are squares as high as the control, 72 in a row 80 high. The value is inset by 78
    // on both sides to clear them, which leaves it 93.6 in a row 480 wide.
    const float side = stepper.fullSize().y;
    const auto arrow = [&](Vec2 end, Icon icon) -> ui::Button& {
        // The same point serves as anchor and pivot, so each arrow lies inside its own end.
        return tab(stepper, {.anchor = end, .size = Vec2(side), .pivot = end}, icon).button;
    };
    return {row, caption, label(stepper, inset(side + 6, 4), {}, theme::sized(theme::Label, 28)),
            arrow(Left, Icon::Left), arrow(Right, Icon::Right)};
}

OptionRow Widgets::optionRow(ui::Element& parent, const ui::Layout& layout) const {
    ui::Text& caption = captionedRow(parent, layout);
    ui::Element& row = *caption.element().parent();
    // Made without words; the caller writes the current value through `value`, which is the
    // button's own text.
    const TextButton value = textButton(row, RowControl);
    return {row, caption, value.text, value.button, value.face};
}

SliderRow Widgets::sliderRow(ui::Element& parent, const ui::Layout& layout, std::string name, float min,
                             float max) const {
    ui::Text& caption = captionedRow(parent, layout);
    ui::Element& row = *caption.element().parent();
    return {row, caption, slider(row, RowControl, std::move(name), min, max)};
}

} // namespace art
