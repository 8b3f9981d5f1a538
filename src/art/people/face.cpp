/*
 * Prints flat features onto the front of a head and makes the clip that moves them. A feature is a
 * strip whose marks carry a position and bone weights; stacking the strips in numbered layers
 * decides what covers what. The bones slide, so the weights painted here and the distances in the
 * clip have to match: changing the size of the eye or mouth means changing both.
 */
#include "art/people/face.h"

#include "art/people/anatomy.h"
#include "art/people/stance.h"

#include <algorithm>

namespace art {
namespace {

using Mark = Sculptor::Mark;

constexpr Vec2 Eye{0.038f, 1.622f};
constexpr Vec2 EyeRadii{0.0195f, 0.0135f};
constexpr float MouthY = 1.556f;

constexpr Paint White{rgb(0xFFFFFF)};
constexpr Paint Lashes{rgb(0x24160F)};

/// Each feature lies a little above the one before.
constexpr float layer(int number) {
    return 0.0009f + 0.0005f * float(number);
}

BoneWeights movedBy(bone::Id id, float share = 1) {
    return rig::sharing(rig::head({}), id, share);
}

/// A point on the rim of a circle, as u runs from -1 to 1 over its top.
Vec2 arch(float u) {
    // Gives (-1, 0) at the left end, (0, 1) at the top and (1, 0) at the right end. The y part
    // thus also serves as a weight that vanishes at the corners.
    return {std::sin(u * Pi / 2), std::cos(u * Pi / 2)};
}

/// The upper edge of the right eye, which rises a little toward the temple.
Vec2 eyelid(float u) {
    return Eye + arch(u) * EyeRadii * Vec2(1, 0.82f) + Vec2(0, 0.001f * u);
}

class FacePainter {
public:
    FacePainter(Sculptor& sculptor, Sculptor::Patch head, bool feminine)
        : sculptor_(sculptor), head_(head), feminine_(feminine), steps_(sculptor.choose(6, 2, 0)) {}

    void eye() {
        const Vec2 iris = Eye + Vec2(-0.0005f, 0.0005f);
        spot(White, 0, Eye, EyeRadii * Vec2(1, 0.85f), bone::Head);
        spot(dyed(Dye::Eyes), 1, iris, {0.0116f, 0.0114f}, bone::Gaze);
        // The lids and lashes are left out too at lower detail, so a blink shows up close alone.
        if (!sculptor_.near()) return;
        spot(Lashes, 2, iris, Vec2(0.0052f), bone::Gaze);
        spot(White, 3, iris + 0.0042f, Vec2(0.0024f), bone::Gaze);
        // The lid is a strip of skin that is drawn down over the eye, with the lashes on its edge.
        strip(Skin, 4, [](float u, float v) {
            // The top edge (v 0) stays with the head, while the lower edge (v 1) follows the lid's
            // bone fully in the middle and not at all in the corners. The strip therefore
            // stretches down over the eye with its corners pinned.
            return Mark{eyelid(u) + Vec2(0, 0.004f * (1 - v)), movedBy(bone::Lids, v * arch(u).y)};
        });
        strip(Lashes, 5, [&](float u, float v) {
            const float thickness = feminine_ ? 0.0034f + 0.0016f * u : 0.0024f;
            // Runs from 0.8 of the thickness outside the lid's edge to 0.2 inside it, and shares
            // that edge's weights so that the two move together.
            return Mark{eyelid(u) + (arch(u) + Vec2(0, 0.3f)) * thickness * (0.8f - v),
                        movedBy(bone::Lids, arch(u).y)};
        });
    }

    void brow() {
        strip(dyed(Dye::Hair, 0.85f), 1, [&](float u, float v) {
            // Full thickness at the inner end, and 0.4 of it at the temple.
            const float thickness = (feminine_ ? 0.0045f : 0.008f) * (1 - 0.3f * u - 0.3f * u * u);
            return Mark{{Eye.x + 0.002f + 0.022f * u,
                         1.654f - 0.005f * (u - 0.1f) * (u - 0.1f) + thickness * (0.5f - v)},
                        movedBy(bone::Brows)};
        });
    }

    void mouth() {
        const Paint lips = dyed(Dye::Skin, feminine_ ? rgb(0xF08088) : rgb(0xE4B0A8));
        // Lips, dark opening and teeth are nested crescents: the teeth span depths 0.0008 to
        // 0.0052 inside an opening of 0 to 0.008.
        if (sculptor_.near()) smile(lips, 1, 0.027f, -0.0035f, 0.0135f);
        smile({rgb(0x4A1818)}, 2, 0.029f, 0, 0.008f);
        if (sculptor_.near()) smile(White, 3, 0.023f, 0.0008f, 0.0052f);
    }

    void moustache() {
        strip(dyed(Dye::Hair), 5, [](float u, float v) {
            return Mark{{0.035f * u, 1.574f - 0.009f * u * u - (0.012f - 0.005f * u * u) * v}};
        });
    }

private:
    void strip(Paint paint, int number, const std::function<Mark(float, float)>& mark) {
        sculptor_.use(paint);
        sculptor_.print(head_, 1, layer(number), {steps_, 1}, mark);
    }

    void spot(Paint paint, int number, Vec2 centre, Vec2 radii, bone::Id id) {
        // A disc made of one strip: v 0 is the upper half of the rim, v 1 the lower half, and both
        // meet at the ends.
        strip(paint, number, [&](float u, float v) {
            return Mark{centre + arch(u) * radii * Vec2(1, 1 - 2 * v), movedBy(id)};
        });
    }

    /// A crescent between two depths below the line of the smile.
    void smile(Paint paint, int number, float halfWidth, float top, float bottom) {
        strip(paint, number, [&](float u, float v) {
            const float x = halfWidth * u;
            // Measured against a fixed width, not halfWidth, so that all crescents follow one
            // curve. For the opening, the corner lies at y 1.5625 and moves with Smile, while the
            // lowest point lies at 1.548 and moves with Jaw. The upper lip has a negative depth,
            // which the clamp keeps off the jaw.
            const float corner = x * x / (0.029f * 0.029f);
            const float depth = glm::mix(top, bottom, v) * (1 - u * u);
            return Mark{{x, MouthY + 0.0065f * corner - depth},
                        rig::sharing(movedBy(bone::Smile, corner), bone::Jaw,
                                     std::clamp(depth / 0.008f, 0.0f, 1.0f))};
        });
    }

    Sculptor& sculptor_;
    Sculptor::Patch head_;
    bool feminine_;
    int steps_;
};

} // namespace

void addFace(Sculptor& sculptor, Sculptor::Patch head, const Figure& figure) {
    FacePainter painter(sculptor, head, figure.build == Build::Feminine);
    // Eyes and brows are given for the right side and drawn twice; the mouth spans both sides and
    // is drawn once.
    sculptor.onBothSides([&] {
        if (figure.glasses == Glasses::None) painter.eye();
        painter.brow();
    });
    painter.mouth();
    if (figure.beard != Beard::None) painter.moustache();
}

AnimClipRef expression(float smile) {
    constexpr float Seconds = 9;
    const auto pose = [smile](float phase, std::span<Pose> bones) {
        const float now = phase * Seconds;
        // The clip holds just the face's bones, so its first one is Lids and the ids must be
        // shifted down.
        const auto slide = [&](bone::Id id, Vec3 by) { bones[id - bone::Lids].position = by; };
        float blink = 0;
        // The first and last blinks overlap the moments when the gaze leaves at 1.6 and returns at
        // 8.1.
        for (const float at : {1.5f, 4.8f, 5.2f, 8.0f}) blink += during(now, at, at + 0.22f, 0.09f);
        const float glance = during(now, 1.6f, 3.2f, 0.12f) - during(now, 6.2f, 8.1f, 0.12f);
        const float joy = std::max(smile, 0.5f * during(now, 3, 6, 0.6f));
        // At a blink of 1 the lid's middle drops from 1.6331 to 1.6106, the lower edge of the
        // white. Taking the larger of the two keeps a smiling squint from pushing the lid further.
        slide(bone::Lids, Vec3(0, -0.0225f, 0.0005f) * std::max(blink, 0.1f * joy));
        slide(bone::Gaze, {0.003f * glance, 0, 0.0004f * std::abs(glance)});
        slide(bone::Brows, {0, 0.004f * joy - 0.0015f * blink, 0});
        slide(bone::Smile, Vec3(0, 0.004f, 0.001f) * joy);
        slide(bone::Jaw, {0, -0.004f * joy, 0});
    };
    return std::make_shared<AnimClip>(bone::FaceCount, Seconds, AnimClip::Ending::Loops, 225, pose);
}

} // namespace art
