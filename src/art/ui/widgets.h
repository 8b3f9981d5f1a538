#pragma once

#include "art/ui/icons.h"
#include "art/ui/sprites.h"
#include "art/ui/theme.h"
#include "engine/ui/controls.h"

namespace art {

/// A rectangle whose centre is at `position` from a point of its parent.
constexpr ui::Layout at(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchor = anchor, .position = position, .size = size};
}

/// A rectangle whose centre is at `position` from its parent's.
constexpr ui::Layout at(Vec2 position, Vec2 size) {
    return {.position = position, .size = size};
}

/// Covers the parent but for a margin on each side.
constexpr ui::Layout inset(float x, float y) {
    return {.size{-2 * x, -2 * y}, .stretch{1, 1}};
}

struct IconButton {
    ui::Element& element;
    ui::Button& button;
    ui::Image& face;
    ui::Image& icon;
};

struct TextButton {
    ui::Element& element;
    ui::Button& button;
    ui::Image& face;
    ui::Text& text;
};

/// A caption at the left of a row, and a value between two arrows at its right.
struct StepperRow {
    ui::Element& element;
    ui::Text& caption;
    ui::Text& value;
    ui::Button& previous;
    ui::Button& next;
};

/// A caption at the left of a row, and at its right a button that shows the value and changes it.
struct OptionRow {
    ui::Element& element;
    ui::Text& caption;
    ui::Text& value;
    ui::Button& button;
    ui::Image& face;
};

struct SliderRow {
    ui::Element& element;
    ui::Text& caption;
    ui::Slider& slider;
};

struct ProgressBar {
    ui::Element& element;
    /// Use its `setFill`.
    ui::Image& bar;
};

struct ScrollView {
    ui::Element& element;
    /// Items go here. It stretches across the list, and is as long as was asked.
    ui::Element& content;
    ui::ScrollList& list;
    ui::Slider& scrollbar;
};

struct Dialog {
    /// Veils and shields the whole screen: show and hide this.
    ui::Element& element;
    ui::Element& panel;
    /// On a ribbon across the panel's top edge.
    ui::Text& title;
};

/// Builds the parts of screens in the game's theme: `kit<Widgets>().roundButton(parent, at(...), Icon::Map)`.
/// Touch targets should be at least 80 units across, or 56 in a dense grid.
class Widgets {
public:
    explicit Widgets(Library& library) : sprites(library.kit<Sprites>()), library_(library) {}

    const Sprites& sprites;
    TextureRef sprite(Icon icon) const;

    ui::Image& picture(ui::Element& parent, const ui::Layout& layout, TextureRef texture,
                       Color color = color::White) const;
    ui::Image& icon(ui::Element& parent, const ui::Layout& layout, Icon icon,
                    Color color = color::White) const;
    ui::Text& label(ui::Element& parent, const ui::Layout& layout, std::string_view text = {},
                    const ui::TextStyle& style = theme::Label) const;
    /// A flat rounded patch that lets fingers through: a row, a cell, or a pill behind a figure.
    ui::Image& patch(ui::Element& parent, const ui::Layout& layout, Color color = theme::Well,
                     float corner = 18) const;
    /// Shields what lies behind it.
    ui::Element& panel(ui::Element& parent, const ui::Layout& layout, Color color = theme::Panel) const;
    /// A heading across the top edge of a panel.
    ui::Text& ribbon(ui::Element& panel, float width) const;
    Dialog dialog(ui::Element& parent, Vec2 size) const;

    IconButton roundButton(ui::Element& parent, const ui::Layout& layout, Icon icon,
                           Color color = theme::Glass) const;
    /// A round button with a bright rim, to be bound with `onHold`.
    IconButton holdButton(ui::Element& parent, const ui::Layout& layout, Icon icon,
                          Color color = theme::Glass) const;
    /// A rounded square with a picture on it: a tab, or a cell of a grid. The chosen one gets
    /// `theme::Accent`.
    IconButton tile(ui::Element& parent, const ui::Layout& layout, TextureRef picture,
                    Color color = theme::Plain) const;
    IconButton tab(ui::Element& parent, const ui::Layout& layout, Icon icon) const;
    /// The red cross on a panel's top right corner.
    IconButton closeButton(ui::Element& panel) const;
    TextButton textButton(ui::Element& parent, const ui::Layout& layout, std::string_view text = {},
                          Color color = theme::Plain) const;
    /// With an icon before the words.
    TextButton textButton(ui::Element& parent, const ui::Layout& layout, Icon icon,
                          Color color = theme::Plain) const;

    /// Tools know it by `name`.
    ui::Slider& slider(ui::Element& parent, const ui::Layout& layout, std::string name, float min,
                       float max) const;
    ProgressBar progressBar(ui::Element& parent, const ui::Layout& layout, Color color = theme::Accent) const;
    /// Its scrollbar, which tools know by `name`, lies just outside its right or bottom edge.
    ScrollView scrollView(ui::Element& parent, const ui::Layout& layout, std::string name,
                          ui::ScrollList::Axis axis, float length) const;
    ui::TextField& textField(ui::Element& parent, const ui::Layout& layout, std::string name) const;

    // Rows of a settings page, best about 80 high and at least 480 wide.
    StepperRow stepperRow(ui::Element& parent, const ui::Layout& layout) const;
    OptionRow optionRow(ui::Element& parent, const ui::Layout& layout) const;
    SliderRow sliderRow(ui::Element& parent, const ui::Layout& layout, std::string name, float min,
                        float max) const;

private:
    ui::Image& key(ui::Element& parent, const ui::Layout& layout, Color color) const;
    ui::Text& captionedRow(ui::Element& parent, const ui::Layout& layout) const;

    Library& library_;
};

} // namespace art
