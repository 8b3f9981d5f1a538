/*
 * Assembles the skinned mesh of a person in one sculptor, and shapes the hands itself. The top
 * comes first and its shoulders are reshaded before anything else is added, so that pass never
 * sees the head, legs or hands. Trousers come before the legs because they tell how far down the
 * legs start.
 */
#include "art/people/figure.h"

namespace art {
namespace {

using enum Detail;

constexpr float HandX = joint::Wrist.x;

/// A finger or a thumb with a rounded end, pointing down the frame's y.
void addDigit(Sculptor& sculptor, const Pose& frame, float length, float radius) {
    // The last ring has no girth and closes the tip.
    const auto ring = [&](float along, float girth) { return Section{-length * along, girth, girth, girth}; };
    sculptor.loft({ring(0, radius), ring(0.55f, radius), ring(0.93f, radius * 0.85f), ring(1, 0)},
                  sculptor.choose(5, 3, 3), 2, frame);
}

void addHand(Sculptor& sculptor) {
    sculptor.rigging = rig::arm;
    sculptor.use(Skin);
    // Starts with the slim arm's last section, so the hand continues the wrist. Sections run from
    // the top down, so the mitten's ring must go in before the closing one.
    Profile palm{{0.865f, 0.02f, 0.027f, 0.027f, Far, HandX},
                 {0.83f, 0.02f, 0.039f, 0.036f, Near, HandX},
                 {0.765f, 0.015f, 0.045f, 0.044f, Far, HandX}};
    // From afar the fingers are a mitten.
    if (!sculptor.near()) palm.push_back({0.715f, 0.013f, 0.042f, 0.038f, Middle, HandX});
    palm.push_back({sculptor.near() ? 0.755f : 0.68f, 0, 0, 0, Far, HandX});
    sculptor.loft(palm, sculptor.choose(10, 5, 3));
    if (sculptor.far()) return;

    addDigit(sculptor, {{HandX - 0.006f, 0.835f, 0.02f}, euler(-36, 0, -22)}, 0.088f, 0.014f);
    if (!sculptor.near()) return;
    constexpr Vec2 Fingers[] = {{0.032f, 0.09f}, {0.011f, 0.098f}, {-0.01f, 0.092f}, {-0.031f, 0.076f}};
    // Fingers start 0.02 above the palm's end, hiding their open tops, and tilt by their offset to
    // fan out slightly.
    for (const Vec2& finger : Fingers)
        addDigit(sculptor, {{HandX, 0.775f, finger.x}, euler(-finger.x * 90, 0, 0)}, finger.y, 0.0118f);
}

/// The arms are tubes pushed into the trunk. Shading both as one rounded yoke hides where they cross.
void smoothShoulders(std::span<Vertex> vertices) {
    constexpr Vec3 Centre{0, 1.33f, -0.005f};
    constexpr Vec3 Radii{0.24f, 0.125f, 0.1f};
    for (Vertex& vertex : vertices) {
        const Vec3 at = vertex.position;
        // Full where |x| is 0.1 to 0.17, gone at 0.045 and 0.225, and fading out down to a height
        // of 1.24.
        const float share = (1 - glm::smoothstep(0.035f, 0.09f, std::abs(std::abs(at.x) - 0.135f))) *
                            glm::smoothstep(1.24f, 1.33f, at.y);
        // Dividing by the squared radii gives the direction of an ellipsoid's normal.
        const Vec3 yoke = glm::normalize((at - Centre) / (Radii * Radii));
        vertex.normal = glm::normalize(glm::mix(vertex.normal, yoke, 0.9f * share));
    }
}

} // namespace

MeshRef model(const Figure& figure, Detail detail) {
    Sitter sitter{Sculptor(detail), figure, Anatomy(figure.build)};
    addTop(sitter);
    smoothShoulders(sitter.sculptor.vertices());
    addHead(sitter);
    const float hem = addTrousers(sitter);
    sitter.sculptor.onBothSides([&] {
        addHand(sitter.sculptor);
        addLeg(sitter, hem);
    });
    return sitter.sculptor.finish();
}

} // namespace art
