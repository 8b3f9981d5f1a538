/*
 * Draws shapes with Cairo and hands them over as a bitmap with plain, unpremultiplied colours.
 * Path calls gather outlines under the current transform, and a fill, stroke, erase or clip uses
 * them up. Cairo does not save the path with the rest of its state, so a shape can be built
 * between `save` and `restore` and painted afterwards.
 */
#include "art/common/painter.h"

#include "engine/platform/files.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cairo.h>

namespace art {
namespace {

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

// Takes over the caller's gradient: Cairo holds its own reference while it is the source, and ours
// is given up at the end.
void fillGradient(cairo_t* cairo, cairo_pattern_t* gradient, std::initializer_list<GradientStop> stops) {
    for (const auto& [at, color] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, color.r, color.g, color.b, color.a);
    cairo_set_source(cairo, gradient);
    cairo_fill(cairo);
    cairo_pattern_destroy(gradient);
}

void setFont(cairo_t* cairo, ui::Font font) {
    FcPattern* pattern = FcPatternCreate();
    // Naming the file itself avoids a search among the installed fonts.
    FcPatternAddString(pattern, FC_FILE,
                       reinterpret_cast<const FcChar8*>(dataFile(ui::fileOf(font)).c_str()));
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
    cairo_set_font_face(cairo, face);
    cairo_font_face_destroy(face);
    FcPatternDestroy(pattern);
}

/// From Cairo's premultiplied 0xAARRGGBB.
Color8 unpack(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    // There is nothing to divide by, and the all-zero result is what `bleed` reads as a pixel
    // without a colour.
    if (alpha == 0) return {};
    const glm::uvec3 channels(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255);
    // Adding half of alpha rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) /
    // 128 = 128.
    return Color8(alpha == 255 ? channels : (channels * 255u + alpha / 2) / alpha, alpha);
}

/// Carries the last painted colour along a row or a column into the clear pixels that have none yet.
void bleed(Color8* pixel, int count, int stride, bool nextToPaintOnly) {
    for (int i = 1; i < count; ++i, pixel += stride) {
        // Pixels filled here keep alpha 0, so in the strict mode they pass nothing on and colour
        // travels a single pixel.
        const bool source = nextToPaintOnly ? pixel->a > 0 : *pixel != Color8(0);
        if (source && pixel[stride] == Color8(0)) pixel[stride] = {pixel->r, pixel->g, pixel->b, 0};
    }
}

void bleedColors(Bitmap& bitmap) {
    const auto [width, height] = std::pair(bitmap.size.x, bitmap.size.y);
    // The first round colours only pixels that touch paint, and the second fills the rest. With a
    // red pixel, three clear ones and a blue one, a single free sweep would carry red right up to
    // the blue; this way the pixel beside the blue takes blue.
    for (const bool nextToPaintOnly : {true, false}) {
        for (int y = 0; y < height; ++y) {
            bleed(&bitmap.at(0, y), width, 1, nextToPaintOnly);
            bleed(&bitmap.at(width - 1, y), width, -1, nextToPaintOnly);
        }
        for (int x = 0; x < width; ++x) {
            bleed(&bitmap.at(x, 0), height, width, nextToPaintOnly);
            bleed(&bitmap.at(x, height - 1), height, -width, nextToPaintOnly);
        }
    }
}

} // namespace

Painter::Painter(IVec2 pixels, Vec2 units) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.x, pixels.y);
    cairo_ = cairo_create(surface);
    // The context keeps its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    // With 256 pixels for 4 units, one unit covers 64 pixels.
    if (units != Vec2(0)) scale(Vec2(pixels) / units);
}

Painter::~Painter() {
    cairo_destroy(cairo_);
}

Painter& Painter::moveTo(Vec2 point) {
    cairo_move_to(cairo_, point.x, point.y);
    return *this;
}

Painter& Painter::lineTo(Vec2 point) {
    cairo_line_to(cairo_, point.x, point.y);
    return *this;
}

Painter& Painter::curveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    cairo_curve_to(cairo_, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
    return *this;
}

Painter& Painter::arc(Vec2 centre, float radius, float from, float to) {
    // `cairo_arc` only sweeps towards larger angles, adding whole turns if it must. From 90 to 0
    // it would draw three quarters of a circle instead of one.
    const auto draw = to >= from ? cairo_arc : cairo_arc_negative;
    draw(cairo_, centre.x, centre.y, radius, glm::radians(from), glm::radians(to));
    return *this;
}

Painter& Painter::close() {
    cairo_close_path(cairo_);
    return *this;
}

Painter& Painter::rect(Vec2 corner, Vec2 size, float cornerRadius) {
    if (cornerRadius <= 0) {
        cairo_rectangle(cairo_, corner.x, corner.y, size.x, size.y);
        return *this;
    }
    // These are the centres of the corner arcs: a 10 by 6 rectangle at the origin with radius 2
    // has them between (2, 2) and (8, 4). The radius should be at most half the shorter side, or
    // they cross over.
    const Vec2 low = corner + cornerRadius, high = corner + size - cornerRadius;
    // Otherwise Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cairo_);
    arc(low, cornerRadius, 180, 270).arc({high.x, low.y}, cornerRadius, 270, 360);
    return arc(high, cornerRadius, 0, 90).arc({low.x, high.y}, cornerRadius, 90, 180).close();
}

Painter& Painter::ellipse(Vec2 centre, Vec2 radii) {
    if (radii.x <= 0 || radii.y <= 0) return *this; // Cairo would refuse all later painting.
    save();
    translate(centre);
    scale(radii);
    cairo_new_sub_path(cairo_);
    arc({}, 1, 0, 360).close();
    // With the stretch undone before any stroke, an outline keeps an even width all round.
    restore();
    return *this;
}

Painter& Painter::polygon(std::span<const Vec2> corners) {
    cairo_new_sub_path(cairo_);
    // After a new sub-path, the first `lineTo` acts as a move.
    for (const Vec2 corner : corners) lineTo(corner);
    return close();
}

Painter& Painter::star(Vec2 centre, int points, float outerRadius, float innerRadius) {
    cairo_new_sub_path(cairo_);
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, clockwise from straight up; 5 points make 10 corners,
        // 36 degrees apart.
        const float angle = Pi * float(i) / float(points);
        lineTo(centre + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return close();
}

Painter& Painter::text(std::string_view text, Vec2 centre, float size, ui::Font font, float maxWidth) {
    // Set large and scaled down, so that letter spacing is not rounded to whole units.
    constexpr float SetSize = 256;
    // A view need not end in a null character, which Cairo's text calls require.
    const std::string letters(text);
    save();
    translate(centre);
    scale(Vec2(size / SetSize));
    setFont(cairo_, font);
    cairo_set_font_size(cairo_, SetSize);
    cairo_text_extents_t ink;
    cairo_text_extents(cairo_, letters.c_str(), &ink);
    // Back in the caller's units: ink 512 wide at size 32 measures 64. With a `maxWidth` of 48 the
    // letters are then narrowed to 0.75, at their full height.
    const auto width = static_cast<float>(ink.width) * size / SetSize;
    if (width > maxWidth) scale({maxWidth / width, 1});
    // Bearings lead from the text's origin to its ink, so this start puts the middle of the ink on
    // `centre`.
    cairo_move_to(cairo_, -ink.x_bearing - ink.width / 2, -ink.y_bearing - ink.height / 2);
    cairo_text_path(cairo_, letters.c_str());
    restore();
    return *this;
}

void Painter::fill(Color color) {
    setColor(cairo_, color);
    cairo_fill(cairo_);
}

void Painter::fillLinear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops) {
    fillGradient(cairo_, cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

void Painter::fillRadial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops) {
    fillGradient(cairo_, cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
                 stops);
}

void Painter::stroke(Color color, float width) {
    setColor(cairo_, color);
    cairo_set_line_width(cairo_, width);
    cairo_stroke(cairo_);
}

void Painter::fillOutlined(Color color, Color outline, float width) {
    setColor(cairo_, outline);
    // A stroke straddles the edge, so it is drawn twice as wide and the fill then covers its inner
    // half.
    cairo_set_line_width(cairo_, 2 * width);
    cairo_stroke_preserve(cairo_);
    fill(color);
}

void Painter::erase() {
    cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cairo_);
    // Put back, or later painting would go on clearing.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
}

void Painter::clip() {
    // Cairo can only narrow a clip further, so widening it again takes a `save` beforehand and a
    // `restore`.
    cairo_clip(cairo_);
}

void Painter::wash(Color color) {
    setColor(cairo_, color);
    cairo_paint(cairo_);
}

void Painter::save() {
    cairo_save(cairo_);
}

void Painter::restore() {
    cairo_restore(cairo_);
}

void Painter::translate(Vec2 offset) {
    cairo_translate(cairo_, offset.x, offset.y);
}

void Painter::rotate(float angle) {
    cairo_rotate(cairo_, glm::radians(angle));
}

void Painter::scale(Vec2 factors) {
    cairo_scale(cairo_, factors.x, factors.y);
}

Bitmap Painter::finish() const {
    cairo_surface_t* surface = cairo_get_target(cairo_);
    // Cairo may hold back drawing, and must finish it before the pixels are read directly.
    cairo_surface_flush(surface);
    Bitmap bitmap({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const auto* packed = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    // Pixels of four bytes leave no padding between Cairo's rows, so the image can be read as one
    // run.
    std::transform(packed, packed + bitmap.pixels.size(), bitmap.pixels.begin(), unpack);
    if (std::ranges::find(bitmap.pixels, Color8(0)) != bitmap.pixels.end()) bleedColors(bitmap);
    return bitmap;
}

} // namespace art
