#pragma once

#include "engine/render/texture.h"
#include "engine/ui/element.h"

namespace engine::ui {

/// A picture over its element; plain colour without a texture. Disabled, it is not drawn.
class Image : public Widget {
public:
    /// Which part of the picture `fill` keeps.
    enum class FillFrom { Left, Bottom, Clockwise };

    explicit Image(Object& object, TextureRef texture = {}, Color color = color::White)
        : Widget(object), texture(std::move(texture)), color(color) {}

    TextureRef texture;
    Color color;
    FillFrom fillFrom = FillFrom::Left;
    /// Above 0, the texture's four quarters are kept as corners this many units wide, and only its middle
    /// row and column are stretched.
    float corner = 0;

    /// How much of the picture is drawn, held within 0..1.
    void setFill(float fill) { fill_ = glm::clamp(fill, 0.0f, 1.0f); }
    float fill() const { return fill_; }

private:
    float fill_ = 1;
};

enum class Font { Text, Heading, Display, Icons };

/// The data file that holds a font.
constexpr std::string_view fileOf(Font font) {
    constexpr std::string_view Files[]{"text.ttf", "heading.ttf", "display.ttf", "icons.ttf"};
    return Files[static_cast<int>(font)];
}

enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Text;
    /// Canvas units. A text that does not fit its element is wrapped, then made smaller: never clipped.
    float size = 28;
    Color color = color::White;
    Align align = Align::Centre;
    /// Width of the outline in canvas units.
    float outline = 0;
    Color outlineColor = color::Black;
    /// Where a shadow in the outline's colour falls.
    Vec2 shadow{};
};

/// UTF-8 text, centred on its element's height. Disabled, it is not drawn.
class Text : public Widget {
public:
    Text(Object& object, std::string_view text, const TextStyle& style)
        : Widget(object), style(style), text_(text) {}

    TextStyle style;

    /// Cheap to call every frame.
    void set(std::string_view text) { text_ = text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace engine::ui
