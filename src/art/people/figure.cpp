#include "art/people/figure.h"

namespace art {
namespace {

using enum Detail;

constexpr float HandX = joint::Wrist.x;

/// A finger or a thumb with a rounded end, pointing down the frame's y.
void addDigit(Sculptor& sculptor, const Pose& frame, float length, float radius) {
    const auto ring = [&](float along, float girth) { return Section{-length * along, girth, girth, girth}; };
    sculptor.loft({ring(0, radius), ring(0.55f, radius), ring(0.93f, radius * 0.85f), ring(1, 0)},
                  sculptor.choose(5, 3, 3), 2, frame);
}

void addHand(Sculptor& sculptor) {
    sculptor.rigging = rig::arm;
    sculptor.use(Skin);
    Profile palm{{0.865f, 0.02f, 0.027f, 0.027f, Far, HandX},
                 {0.83f, 0.02f, 0.039f, 0.036f, Near, HandX},
                 {0.765f, 0.015f, 0.045f, 0.044f, Far, HandX}};
    // From afar the fingers are a mitten.
    if (!sculptor.near()) palm.push_back({0.715f, 0.013f, 0.042f, 0.038f, Middle, HandX});
    palm.push_back({sculptor.near() ? 0.755f : 0.68f, 0, 0, 0, Far, HandX});
    sculptor.loft(palm, sculptor.choose(8, 5, 3));
    if (sculptor.far()) return;

    addDigit(sculptor, {{HandX - 0.006f, 0.835f, 0.02f}, euler(-36, 0, -22)}, 0.088f, 0.014f);
    if (!sculptor.near()) return;
    constexpr Vec2 Fingers[] = {{0.032f, 0.09f}, {0.011f, 0.098f}, {-0.01f, 0.092f}, {-0.031f, 0.076f}};
    for (const Vec2 finger : Fingers)
        addDigit(sculptor, {{HandX, 0.775f, finger.x}, euler(-finger.x * 90, 0, 0)}, finger.y, 0.0118f);
}

} // namespace

MeshRef model(const Figure& figure, Detail detail) {
    Sitter sitter{Sculptor(detail), figure, Anatomy(figure.build)};
    addHead(sitter);
    addTop(sitter);
    const float hem = addTrousers(sitter);
    sitter.sculptor.onBothSides([&] {
        addHand(sitter.sculptor);
        addLeg(sitter, hem);
    });
    return sitter.sculptor.finish();
}

} // namespace art
