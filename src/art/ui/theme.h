#pragma once

#include "engine/ui/graphics.h"

/// The colours and the lettering of every screen.
namespace art::theme {

using namespace engine;

/// Outlines and shadows.
constexpr Color Ink = rgb(0x14224A);
constexpr Color Panel = rgb(0x16336E, 0.88f);
/// A row or a cell on a panel, and the hollow of a bar.
constexpr Color Well = rgb(0x0B1C45, 0.55f);
/// Over the scene, behind a dialog.
constexpr Color Veil = rgb(0x0A1535, 0.6f);

// The faces of buttons.
/// The main action, and whatever is chosen.
constexpr Color Accent = rgb(0xFFBB29);
/// An ordinary button on a panel.
constexpr Color Plain = rgb(0x3693F5);
/// A button over the 3D view.
constexpr Color Glass = rgb(0x1D56B8, 0.78f);
constexpr Color Good = rgb(0x4CCB5F);
constexpr Color Bad = rgb(0xF2545B);

/// Lettering of less weight.
constexpr Color Soft = rgb(0xC9DFFF);

constexpr ui::TextStyle outlined(ui::Font font, float size, float outline, float drop) {
    return {.font = font, .size = size, .outline = outline, .outlineColor = Ink, .shadow{0, -drop}};
}

/// An announcement across the screen.
constexpr ui::TextStyle Banner = outlined(ui::Font::Display, 76, 6, 5);
/// The name of a page.
constexpr ui::TextStyle Title = outlined(ui::Font::Display, 44, 4, 3);
/// Buttons, figures, and anything over the 3D view.
constexpr ui::TextStyle Label = outlined(ui::Font::Heading, 30, 3, 2);
constexpr ui::TextStyle Small = outlined(ui::Font::Heading, 21, 2.5f, 0);
/// Sentences and notes, on a panel only.
constexpr ui::TextStyle Body{.font = ui::Font::Text, .size = 28};
constexpr ui::TextStyle Note{.font = ui::Font::Text, .size = 21, .color = Soft};

constexpr ui::TextStyle sized(ui::TextStyle style, float size) {
    style.outline *= size / style.size;
    style.shadow = Vec2(0, style.shadow.y * size / style.size);
    style.size = size;
    return style;
}

constexpr ui::TextStyle tinted(ui::TextStyle style, Color color) {
    style.color = color;
    return style;
}

constexpr ui::TextStyle left(ui::TextStyle style) {
    style.align = ui::Align::Left;
    return style;
}

constexpr ui::TextStyle right(ui::TextStyle style) {
    style.align = ui::Align::Right;
    return style;
}

} // namespace art::theme
