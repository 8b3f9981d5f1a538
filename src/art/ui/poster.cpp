/*
 * Builds a backdrop of sky, drifting clouds and kites, and a skyline of hills with houses. The
 * constructor gets the textures from the library, and `add` lays them out in a new element, sized
 * by its height. The skyline is painted from a seeded random generator that passes through the
 * ridges in turn, so the picture depends on the order of the draws. After that the motion is left
 * to a `Drift` on each cloud and kite, which reads the scene's clock.
 */
#include "art/ui/poster.h"

#include "art/common/painter.h"
#include "art/ui/logo.h"
#include "engine/math/easing.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"

namespace art {
namespace {

constexpr Vec2 SkylineSize{1800, 250};
constexpr Color Haze = rgb(0xBFE6F2);
constexpr Color Walls[]{rgb(0xFFD98A), rgb(0xF79C8B), rgb(0x8FD9CF), rgb(0xE58A4E),
                        rgb(0xFFF3DA), rgb(0xB9A8EE), rgb(0xF7B8D0), rgb(0x8FC3F2)};

struct Ridge {
    float height, swell, phase;
    Color color;
    /// The width of its houses, and how much of the haze lies before it.
    float house, haze;

    // The crest's y on a canvas where y grows downward. The two sines reach at most 1.4 together,
    // so the tallest ridge rises to 175 + 44 * 1.4 = 236.6, within the 250 of the picture.
    float top(float x) const {
        return SkylineSize.y - height -
               swell * (std::sin(x * 0.0052f + phase) + 0.4f * std::sin(x * 0.0131f + 2 * phase));
    }
};
// From the farthest to the nearest, since each is painted over the last. A `house` of 0 leaves a
// ridge bare.
constexpr Ridge Ridges[]{{175, 44, 4.4f, rgb(0x3FA58C), 0, 0.5f},
                         {108, 26, 0.6f, rgb(0x4DB35B), 22, 0.24f},
                         {34, 12, 2.6f, rgb(0x3C9E45), 46, 0}};

// `foot` is the middle of the base. Sizes are in units of `ridge.house`: on the nearest ridge, 46,
// two storeys stand 46 * 1.25 = 57.5 tall. Adding or moving a random draw here changes everything
// painted after it.
void paintHouse(Painter& p, Random& random, Vec2 foot, const Ridge& ridge) {
    const auto hazed = [&](Color color) { return blend(color, Haze, ridge.haze); };
    const int storeys = random.between(1, 2);
    const float unit = ridge.house, width = unit * random.real(0.9f, 1.3f),
                height = unit * (0.25f + 0.5f * storeys);
    const Vec2 corner = foot - Vec2(width / 2, height);
    const Color wall = random.pick(Walls);
    p.rect(corner, {width, height}).fill(hazed(wall));
    p.rect(corner + Vec2(width * 0.84f, 0), {width * 0.16f, height}).fill(hazed(shade(wall, 0.84f)));
    for (int storey = 0; storey < storeys; ++storey)
        for (const float across : {0.14f, 0.5f})
            p.rect(corner + Vec2(width * across, unit * (0.17f + 0.48f * float(storey))),
                   Vec2(0.2f, 0.26f) * unit, 1.5f)
                .fill(hazed(rgb(0x39558C)));
    // Either a sloping roof with eaves 4 wide on each side, or a box on a flat one. Both reach
    // slightly below the wall's top, so that no gap shows.
    if (random.chance(0.55f))
        p.polygon({corner + Vec2(-4, 1), corner + Vec2(width * 0.2f, -unit * 0.28f),
                   corner + Vec2(width * 0.8f, -unit * 0.28f), corner + Vec2(width + 4, 1)})
            .fill(hazed(rgb(0xD4593A)));
    else
        p.rect(corner + Vec2(0.15f, -0.22f) * unit, Vec2(0.32f, 0.23f) * unit, 2).fill(hazed(rgb(0x2479D8)));
}

void paintPalm(Painter& p, Vec2 foot, float height, Color leaves) {
    const Vec2 crown = foot + Vec2(0.14f, -1) * height;
    p.moveTo(foot)
        .curveTo(foot - Vec2(0, height / 2), crown + Vec2(-4, 9), crown)
        .stroke(rgb(0x8C6A48), height / 16);
    for (const Vec2 tip :
         {Vec2(-1, 0.45f), {-0.9f, -0.2f}, {-0.3f, -0.65f}, {0.5f, -0.6f}, {1, -0.1f}, {0.9f, 0.5f}}) {
        const Vec2 end = crown + tip * height * 0.4f, middle = (crown + end) / 2.0f;
        p.moveTo(crown).curveTo(middle - Vec2(0, height * 0.18f), end - Vec2(0, height * 0.08f), end);
        // Both control points lie midway, so the leaf returns to the crown in a straight line
        // under its arched upper edge.
        p.curveTo(middle, middle, crown).fill(leaves);
    }
}

void paintRidge(Painter& p, Random& random, const Ridge& ridge) {
    const Color leaves = blend(shade(ridge.color, 0.8f), Haze, ridge.haze);
    p.moveTo({0, SkylineSize.y});
    for (float x = 0; x <= SkylineSize.x; x += 10) p.lineTo({x, ridge.top(x)});
    p.lineTo(SkylineSize).fill(blend(ridge.color, Haze, ridge.haze));
    // The test of `house` also keeps the loop finite, as a width of 0 would never move x on. On
    // the nearest ridge the steps are 36.8 to 69 wide.
    for (float x = 0; ridge.house > 0 && x < SkylineSize.x; x += ridge.house * random.real(0.8f, 1.5f)) {
        const Vec2 foot(x, ridge.top(x) + random.real(8, ridge.height * 0.5f + 6));
        // About 72% houses, 14% palms and 14% bushes.
        if (random.chance(0.72f))
            paintHouse(p, random, foot, ridge);
        else if (random.chance(0.5f))
            paintPalm(p, foot, ridge.house * 2, leaves);
        else
            p.circle(foot - Vec2(0, ridge.house * 0.4f), ridge.house * 0.55f).fill(leaves);
    }
}

Bitmap paintSkyline() {
    Painter p{IVec2(SkylineSize)};
    // A fixed seed gives the same skyline on each run. The ridges share the generator, so a change
    // to a far one also rearranges the nearer ones.
    Random random(7);
    for (const Ridge& ridge : Ridges) paintRidge(p, random, ridge);
    return p.finish();
}

Bitmap paintSky() {
    // The colour changes only downward, so 8 pixels of width are enough to stretch across a
    // screen.
    Painter p({8, 256}, {1, 1});
    p.rect({}, {1, 1})
        .fillLinear({0, 0}, {0, 1}, {{0, rgb(0x2380E6)}, {0.5f, rgb(0x62BEF7)}, {0.85f, rgb(0xFFF0C9)}});
    return p.finish();
}

Bitmap paintCloud() {
    Painter p({256, 112});
    p.rect({6, 62}, {244, 46}, 23).circle({70, 66}, 36).circle({126, 54}, 50).circle({184, 68}, 34);
    // One fill for all four shapes, so that a single gradient runs through the whole cloud and no
    // seams show.
    p.fillLinear({0, 30}, {0, 112}, {{0, color::White}, {1, rgb(0xDCEEFF)}});
    return p.finish();
}

/// Keeps a cloud or a kite gently moving about its place.
class Drift : public Component {
public:
    Drift(Object& object, Vec2 reach, float tilt) : Component(object), reach_(reach), tilt_(tilt) {}

    void frame(float) override {
        auto& element = *object().find<ui::Element>();
        // The anchor shifts the clock, so that neighbours do not sway in step: 0.09 and 0.3 across
        // are 0.81 and 2.7 seconds ahead.
        const auto time = static_cast<float>(scene().clock.now()) + element.anchor.x * 9;
        // Set afresh from the clock each frame, so no error builds up. It replaces the layout's
        // own position, which `Poster::add` therefore leaves at zero.
        element.setPosition(reach_ * Vec2(std::sin(time * 0.23f), std::sin(time * 1.1f)));
        element.setAngle(tilt_ * std::sin(time * 1.4f));
    }

private:
    Vec2 reach_;
    float tilt_;
};

struct Flyer {
    Vec2 anchor;
    float width;
};
constexpr Flyer Clouds[]{
    {{0.09f, 0.5f}, 250}, {{0.3f, 0.9f}, 170}, {{0.68f, 0.58f}, 190}, {{0.9f, 0.78f}, 280}};
constexpr Flyer Kites[]{{{0.08f, 0.72f}, 130}, {{0.93f, 0.52f}, 96}, {{0.66f, 0.92f}, 56}};

} // namespace

Poster::Poster(Library& library)
    : widgets_(library.kit<Widgets>()), sky_(library.texture("ui/poster sky", paintSky)),
      cloud_(library.texture("ui/poster cloud", paintCloud)),
      skyline_(library.texture("ui/poster skyline", paintSkyline)), kite_(library.kit<Logo>().kite) {}

ui::Element& Poster::add(ui::Element& parent, const ui::Layout& layout) const {
    ui::Element& poster = widgets_.picture(parent, layout, sky_).element();
    poster.clips = true;
    // Shrinks the contents on a poster lower than 480 but never enlarges them: at a height of 240,
    // a cloud 250 wide becomes 125. The height is read once, here.
    const float scale = std::min(1.0f, poster.fullSize().y / 480);
    for (const auto& [anchor, width] : Clouds)
        widgets_
            .picture(poster, at(anchor, {}, Vec2(1, 0.44f) * width * scale), cloud_,
                     withAlpha(color::White, 0.9f))
            .element()
            .add<Drift>(Vec2(40, 0), 0.0f);
    for (const auto& [anchor, width] : Kites)
        widgets_.picture(poster, at(anchor, {}, Vec2(width * scale)), kite_)
            .element()
            .add<Drift>(Vec2(20, 8), 7.0f);
    // Wide enough for a 21:9 screen, and stretched only on a wider one.
    const Vec2 size(std::max(SkylineSize.x * scale, poster.fullSize().x), SkylineSize.y * scale);
    widgets_.picture(poster, {.anchor = ui::anchor::Bottom, .size = size, .pivot = ui::anchor::Bottom},
                     skyline_);
    return poster;
}

} // namespace art
