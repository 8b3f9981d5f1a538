/*
 * Paints two pictures from vector shapes, the lettered logo and a lone kite, and gives their
 * painters to the library as textures. Both draw the tail first and the kite last from one shared
 * foot point, so that the tail hangs from the kite. Bows, kites and letters are drawn about a
 * local origin between `save` and `restore`, so that their transforms do not reach the next shape.
 */
#include "art/ui/logo.h"

#include "art/common/painter.h"
#include "art/ui/theme.h"

namespace art {
namespace {

constexpr Color Papers[]{rgb(0xFF4D5E), rgb(0xFFD23F), rgb(0x2BD4C0), rgb(0xFFFFFF)};
constexpr Color Bows[]{rgb(0xFF4D5E), rgb(0xFFD23F), rgb(0x2BD4C0), rgb(0xFF8FC8), rgb(0x7BE05A)};

struct Letter {
    const char* text;
    /// Of its ink.
    Vec2 centre;
    float size, tilt;
};
constexpr Letter Letters[]{{"T", {88, 122}, 196, -5}, {"a", {158, 150}, 164, -3}, {"r", {240, 143}, 164, -4},
                           {"v", {322, 140}, 164, 0}, {"o", {404, 136}, 164, -3}, {"l", {477, 114}, 164, -1},
                           {"o", {545, 131}, 164, -3}};

struct Curve {
    Vec2 from, control1, control2, to;

    Vec2 at(float t) const {
        const float s = 1 - t;
        return s * s * s * from + 3 * s * s * t * control1 + 3 * s * t * t * control2 + t * t * t * to;
    }
};

// The corners are ordered so that the outline crosses itself at the origin, which makes two
// triangles tip to tip. They spread along local y, so with `angle` along the tail the bow lies
// across it.
void paintBow(Painter& p, Vec2 centre, float angle, float size, Color color) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.scale(Vec2(size));
    p.polygon({{-0.55f, -1}, {0.55f, -1}, {-0.55f, 1}, {0.55f, 1}}).fillOutlined(color, theme::Ink, 0.22f);
    p.restore();
}

void paintTail(Painter& p, const Curve& tail, int bows, float size) {
    for (const auto& [color, width] : {std::pair(theme::Ink, 0.7f), {color::White, 0.26f}})
        p.moveTo(tail.from).curveTo(tail.control1, tail.control2, tail.to).stroke(color, width * size);
    for (int bow = 1; bow <= bows; ++bow) {
        // Counting from 1 leaves the kite's foot clear. The last bow sits at t = 1, where the
        // heading looks just past the end: the cubic still has values there.
        const float t = float(bow) / float(bows);
        const Vec2 heading = tail.at(t + 0.01f) - tail.at(t);
        paintBow(p, tail.at(t), glm::degrees(std::atan2(heading.y, heading.x)), size,
                 Bows[bow % std::size(Bows)]);
    }
}

/// Nose up, about 2 units tall, with its foot on the origin.
void paintKite(Painter& p, Vec2 foot, float angle, float size) {
    constexpr Vec2 Corners[]{{0, -2}, {0.78f, -1.3f}, {0, 0}, {-0.78f, -1.3f}};
    constexpr Vec2 Cross{0, -1.3f};
    p.save();
    p.translate(foot);
    p.rotate(angle);
    p.scale(Vec2(size));
    p.polygon(Corners).fillOutlined(color::White, theme::Ink, 0.11f);
    for (int i = 0; i < 4; ++i) p.polygon({Cross, Corners[i], Corners[(i + 1) % 4]}).fill(Papers[i]);
    p.line(Corners[0], Corners[2]).line(Corners[1], Corners[3]).stroke(theme::Ink, 0.05f);
    p.restore();
}

/// Calls `coat` on the outline of each letter, lowered by `drop`.
template <class Coat>
void paintLetters(Painter& p, float drop, Coat coat) {
    for (const Letter& letter : Letters) {
        p.save();
        // The drop is added before the turn, so it goes straight down the canvas whatever the
        // letter's tilt.
        p.translate(letter.centre + Vec2(0, drop));
        p.rotate(letter.tilt);
        coat(p.text(letter.text, {}, letter.size, ui::Font::Display));
        p.restore();
    }
}

Bitmap paintLogo() {
    // 1.5 pixels to a unit, so 1080 by 420.
    Painter p(IVec2(Logo::Size * 1.5f), Logo::Size);
    constexpr Vec2 Foot{624, 138};
    paintTail(p, {Foot, {590, 330}, {330, 170}, {70, 250}}, 8, 13);
    // Each coat covers the whole word before the next begins. If letters were finished one by one,
    // the wide ink of one would run over the face of its neighbour.
    for (const float drop : {10.0f, 0.0f})
        paintLetters(p, drop, [](Painter& letter) { letter.fillOutlined(theme::Ink, theme::Ink, 14); });
    paintLetters(p, 0, [](Painter& letter) { letter.fillOutlined(color::White, color::White, 6.5f); });
    paintLetters(p, 0, [](Painter& letter) {
        letter.fillLinear({0, -50}, {0, 50}, {{0, rgb(0xFFDE45)}, {0.5f, theme::Accent}, {1, rgb(0xFF7124)}});
    });
    paintKite(p, Foot, 20, 66);
    return p.finish();
}

Bitmap paintLoneKite() {
    Painter p(IVec2(256));
    constexpr Vec2 Foot{136, 150};
    paintTail(p, {Foot, {104, 230}, {70, 170}, {24, 232}}, 3, 12);
    paintKite(p, Foot, 24, 74);
    return p.finish();
}

} // namespace

Logo::Logo(Library& library)
    : picture(library.texture("ui/logo", paintLogo)), kite(library.texture("ui/kite", paintLoneKite)) {}

} // namespace art
