/*
 * Paints a canvas by walking its elements from the root, handing placement and tint down by value,
 * so that a change made for one element reaches its children and not its siblings. Images and
 * texts end as textured polygons in one writer, cut from pictures that the atlas supplies. A text
 * is first arranged in the shared layout, which its coats then read, so one text must be finished
 * before the next is arranged. When the atlas overflows, room is made and the whole screen is
 * painted again.
 */
#include "engine/math/easing.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay_writer.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

constexpr Color UnusableTint{0.72f, 0.72f, 0.76f, 0.55f};
constexpr Color PressedTint{0.84f, 0.84f, 0.84f, 1};
/// Canvas units by which a pressed button's longer side shrinks.
constexpr float PressDepth = 8;
/// Larger letters are drawn from a smaller picture.
constexpr float LargestGlyph = 220;
/// Below this a graphic would not change a pixel.
constexpr float Invisible = 0.5f / 255;

Vec2 within(const Box& box, Vec2 share) {
    return box.min + box.size() * share;
}

// Keeps the side at `box.min`: with a fill of 0.3 from the left, a box 200 wide keeps its first
// 60.
Box filledPart(const Box& box, const Image& image) {
    const bool sideways = image.fillFrom == Image::FillFrom::Left;
    return {box.min, within(box, sideways ? Vec2(image.fill(), 1) : Vec2(1, image.fill()))};
}

/// Where the hand of a clock leaves the unit square, after a share of one turn.
Vec2 onSquare(float turn) {
    // Dividing by the longer component pushes the hand out to the square's edge: a turn of 0 gives
    // (0.5, 1), 1/8 gives the corner (1, 1) and 1/4 gives (1, 0.5).
    const Vec2 hand(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// Shows on an element, and all under it, that its control is pressed or unusable.
void showState(const Control& control, Placement& placement, Color& tint) {
    if (!control.usable) tint *= UnusableTint;
    const float depression = control.depression();
    if (depression <= 0) return;
    const Vec2 size = placement.box.size();
    // The floor of 80 keeps small controls from shrinking too much: fully pressed, a side of 160
    // is scaled by 0.95, and one of 40 by 0.9 instead of 0.8.
    placement.shrink(1 - depression * PressDepth / std::max({size.x, size.y, 80.0f}));
    tint *= blend(color::White, PressedTint, depression);
}

} // namespace

struct CanvasPainter::Tools {
    /// One of a text's three coats: shadow, outline or face.
    struct Coat {
        Color color;
        float outline = 0;
        Vec2 offset{};
    };

    // These stand in the order of `Font`'s values, since a style's font is used as the index.
    std::array<Typeface, 4> typefaces{Typeface(Font::Text), Typeface(Font::Heading), Typeface(Font::Display),
                                      Typeface(Font::Icons)};
    Atlas atlas;
    TextLayout layout;
    OverlayWriter writer;
    float pixelsPerUnit = 1;

    void paintScreen(Canvas& canvas) {
        // Starts empty, because one call may paint the screen more than once.
        writer.clear();
        pixelsPerUnit = canvas.pixelsPerUnit();
        paint(canvas.root(), Placement::of(canvas.root(), Placement::Moment::Drawn), color::White);
    }

    void paint(const Element& element, Placement placement, Color tint) {
        tint.a *= element.opacity;
        // Leaves out the children too, since their tints are multiples of this one.
        if (tint.a < Invisible) return;
        // Comes before the graphics, so that the control's own images and texts sink and dim along
        // with its children.
        if (const auto* control = element.object().find<Control>()) showState(*control, placement, tint);
        for (const Component* component : element.object().components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(component))
                paint(*image, placement, tint * image->color);
            else if (const auto* text = dynamic_cast<const Text*>(component))
                paint(*text, placement, tint);
        }
        forEachChild(element, placement,
                     [&](const Element& child, const Placement& placed) { paint(child, placed, tint); });
    }

    void paint(const Image& image, const Placement& at, Color color) {
        if (color.a < Invisible || image.fill() <= 0 || at.bounds().empty()) return;
        const Vec2 size = at.box.size();
        // Held to half the shorter side, so that opposite corners do not overlap: 20 becomes 15 on
        // a box 30 high.
        const float corner = std::min({image.corner, size.x / 2, size.y / 2});
        const Vec2 zoom(glm::length(at.axes[0]), glm::length(at.axes[1]));
        // A picture with corners needs only the two corners' pixels, as its middle is stretched: a
        // corner of 12 at a zoom of 2 asks for 48 by 48, however large the box.
        const Vec2 pixels = (corner > 0 ? Vec2(2 * corner) : size) * zoom;
        const Atlas::Region region = image.texture ? atlas.sprite(image.texture, pixels) : atlas.white();
        if (image.fillFrom == Image::FillFrom::Clockwise && image.fill() < 1)
            paintSector(region, at, image.fill(), color);
        else if (corner > 0)
            paintSlices(region, at, corner, filledPart(at.box, image), color);
        else
            paintPart(region, at, at.box, filledPart(at.box, image), color);
    }

    /// Stretches `region` over `box`, and draws what of it lies inside `kept`.
    void paintPart(const Atlas::Region& region, const Placement& at, const Box& box, const Box& kept,
                   Color color) {
        const Box part = box.within(kept);
        if (part.empty()) return;
        const auto corner = [&](float x, float y) -> OverlayWriter::Corner {
            // Measured against `box` and not `part`, so that a partly filled picture is cropped
            // instead of squeezed.
            return {at.toScreen({x, y}), within(region.uv, (Vec2(x, y) - box.min) / box.size())};
        };
        const std::array corners{corner(part.min.x, part.min.y), corner(part.max.x, part.min.y),
                                 corner(part.max.x, part.max.y), corner(part.min.x, part.max.y)};
        writer.add(corners, *region.texture, color, at.clip);
    }

    void paintSlices(const Atlas::Region& region, const Placement& at, float corner, const Box& kept,
                     Color color) {
        const Vec2 cuts[]{at.box.min, at.box.min + corner, at.box.max - corner, at.box.max};
        // The centre stands twice, so each corner slice gets a quarter of the picture, while the
        // slices between stretch its middle line or point.
        const Vec2 uvs[]{region.uv.min, region.uv.centre(), region.uv.centre(), region.uv.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Box uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
                const Box box{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
                paintPart({region.texture, uv}, at, box, kept, color);
            }
        }
    }

    void paintSector(const Atlas::Region& region, const Placement& at, float fill, Color color) {
        const auto corner = [&](Vec2 share) -> OverlayWriter::Corner {
            return {at.toScreen(within(at.box, share)), within(region.uv, share)};
        };
        // Steps of an eighth put a vertex on each corner of the square that the hand passes, so
        // the outer edges follow its sides. A fill of 0.3 takes three triangles, ending at 1/8,
        // 2/8 and 0.3.
        for (int eighth = 0; float(eighth) < fill * 8; ++eighth) {
            const float from = float(eighth) / 8, to = std::min(float(eighth + 1) / 8, fill);
            const std::array corners{corner(Vec2(0.5f)), corner(onSquare(from)), corner(onSquare(to))};
            writer.add(corners, *region.texture, color, at.clip);
        }
    }

    void paint(const Text& text, const Placement& at, Color tint) {
        const TextStyle& style = text.style;
        if (text.text().empty() || style.color.a * tint.a < Invisible || at.bounds().empty()) return;
        Typeface& typeface = typefaces[static_cast<std::size_t>(style.font)];
        layout.arrange(text.text(), style, at.box, typeface);

        // The layout may settle on a smaller size than the style asks for; outline and shadow
        // follow it. From 40 down to 30, an outline of 4 becomes 3.
        const float shrink = layout.size() / style.size;
        // The outline fades with the face: an opaque outline around a half transparent face is
        // half transparent too.
        const Color edge = tint * withAlpha(style.outlineColor, style.outlineColor.a * style.color.a);
        // The shadow is as wide as the outlined letters, and goes first so that the other coats
        // cover it.
        if (style.shadow != Vec2(0))
            paintCoat(typeface, at, {edge, style.outline * shrink, style.shadow * shrink});
        if (style.outline > 0) paintCoat(typeface, at, {edge, style.outline * shrink});
        paintCoat(typeface, at, {tint * style.color});
    }

    /// Pixels to a unit in the letters' pictures. A text that is being scaled uses a few sizes, not all.
    float detailFor(const Placement& at) const {
        const float scale = glm::length(at.axes[1]) / pixelsPerUnit;
        // Rounds the scale up to a half power of two, so a growing text reuses pictures: 1.2 gives
        // about 1.41. The 0.1 lets a scale just above a step, such as 1.03, stay at 1.
        const float step = std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) * 2 - 0.1f) / 2);
        return std::min(pixelsPerUnit * step, LargestGlyph / layout.size());
    }

    void paintCoat(Typeface& typeface, const Placement& at, const Coat& coat) {
        const float detail = detailFor(at);
        Placement pen = at;
        // Glyph boxes are in picture pixels, so these axes undo the detail, while the letters'
        // pens, in canvas units, go through `at.axes`.
        pen.axes = at.axes / detail;
        // Letters that match the screen pixel for pixel are put on whole pixels, to stay sharp.
        const bool sharp =
            glm::length(pen.axes[0] - Vec2(1, 0)) + glm::length(pen.axes[1] - Vec2(0, 1)) < 1e-3f;
        for (const TextLayout::Letter& letter : layout.letters()) {
            const auto region =
                atlas.glyph(typeface, letter.glyph, layout.size() * detail, coat.outline * detail);
            const Vec2 offset = at.axes * (letter.pen + coat.offset);
            // Origin and offset are rounded apart, so that the gaps between letters stay the same
            // when a text moves by part of a pixel.
            pen.origin = sharp ? glm::round(at.origin) + glm::round(offset) : at.origin + offset;
            paintPart(region, pen, region.pixels, region.pixels, coat.color);
        }
    }
};

CanvasPainter::CanvasPainter() : tools_(std::make_unique<Tools>()) {}

// Defined here because `unique_ptr` needs the complete `Tools` to delete it.
CanvasPainter::~CanvasPainter() = default;

const Overlay& CanvasPainter::paint(Canvas& canvas) {
    Atlas& atlas = tools_->atlas;
    tools_->paintScreen(canvas);
    // The first retry makes room without growing. Later ones grow the atlas, until the screen fits
    // or it can grow no more; then the last painting stands as it is.
    for (bool grow = false; atlas.overflowed() && (!grow || atlas.canGrow()); grow = true) {
        atlas.makeRoom(grow);
        tools_->paintScreen(canvas);
    }
    return tools_->writer.overlay();
}

} // namespace engine::ui
