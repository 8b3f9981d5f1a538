/*
 * Records the clips for flying a kite. They build on flying(), which plants the feet, leans the
 * body and holds the reel in the left hand, and then place the right hand, mostly through
 * lineHand(). In the loops the waves run at whole multiples of the phase, so that the last frame
 * meets the first. reachOut() and tugBack() play once and pass between the same two stances.
 */
#include "art/people/moves.h"

namespace art::moves {
namespace {

/// Feet apart and the eyes on the kite. `back` rocks the body onto the rear foot (1) or the front one (-1).
Stance flying(float back) {
    // The squared term lowers the hips for a lean either way, by 1.6 cm at 1 or -1, because the
    // feet stay put and the legs have to span further.
    Stance stance{.hips = {0.012f * back, 0.932f - 0.016f * back * back, -0.045f * back},
                  .pelvis = {-1 - 2 * back, 10 + 5 * back, 0},
                  .chest = {-5 - 4 * back, -14 + 13 * back, 2 - 3 * back},
                  .head = {-24 - 2 * back, 0, 0},
                  .leftLeg = {{-0.15f, joint::Ankle.y, 0.15f}, {0, 6, 0}},
                  .rightLeg = {{0.17f, joint::Ankle.y, -0.14f}, {0, 30, 0}, {0.45f, 0, 1}}};
    // Comes last because onChest() reads the body set above. A clip that turns the chest
    // afterwards leaves this hand where it was.
    stance.leftArm = {stance.onChest({-0.24f, 1.02f, 0.25f}), {0.5f, -0.5f, -1}, {0, 0, 0}, 0.75f};
    return stance;
}

// The flick is subtracted: 22 tips the hand to -30 degrees, and -16 to 8.
ArmStance lineHand(Vec3 at, float flick = 0, float grip = 0.55f) {
    return {at, {0.55f, -1, -0.3f}, {-8 - flick, -25, 0}, grip};
}

Stance reachingOut() {
    Stance stance = flying(-0.7f);
    stance.rightArm = lineHand({0.27f, 1.55f, 0.46f}, -16, 0.4f);
    return stance;
}

Stance tugged() {
    Stance stance = flying(0.8f);
    stance.rightArm = lineHand({0.37f, 1.2f, 0.1f}, 22, 0.95f);
    return stance;
}

} // namespace

AnimClipRef holdLine() {
    return loop(3.6f, [](float phase) {
        // The kite nibbles at the line, and the hand answers.
        const float nibble = 0.6f * wave(3 * phase) + 0.4f * wave(5 * phase + 0.2f);
        Stance stance = flying(0.25f * wave(phase));
        // The weights of the two waves add up to 1, so the hand strays at most 2.2 cm in height
        // and 3 cm in depth.
        stance.rightArm = lineHand(Vec3(0.31f, 1.38f, 0.37f) + Vec3(0, 0.022f, 0.03f) * nibble, -8 * nibble);
        stance.head.y = 4 * wave(phase + 0.3f);
        return breathing(stance, phase);
    });
}

AnimClipRef reelIn() {
    return loop(0.42f, [](float phase) {
        Stance stance = flying(0.15f + 0.12f * wave(phase + 0.5f));
        stance.chest.x += 4;
        // A circle seen from the side, from the top and then forwards. The right hand follows it
        // at 10.5 cm, while the left gives way 2 cm in the opposite direction.
        const Vec3 round{0, wave(phase + 0.25f), wave(phase)};
        stance.leftArm = {Vec3(-0.07f, 1.17f, 0.29f) - round * 0.02f, {1, -0.6f, -0.4f}, {0, 0, 10}, 0.75f};
        stance.rightArm = {
            Vec3(0.19f, 1.25f, 0.29f) + round * 0.105f, {1, -0.45f, -0.3f}, {-18 * round.y, -30, 0}, 0.85f};
        return stance;
    });
}

AnimClipRef giveLine() {
    return loop(0.7f, [](float phase) {
        Stance stance = flying(-0.5f + 0.14f * wave(phase + 0.5f));
        stance.leftArm = {
            {-0.2f, 1.22f + 0.008f * wave(3 * phase), 0.4f}, {0.7f, -1, -0.3f}, {8, 0, 0}, 0.5f};
        // An offset of 0.12 instead of a quarter turns the circle into a slanting oval, so the
        // hand goes up and out nearly together.
        const Vec3 feed{0, 0.05f * wave(phase + 0.12f), 0.06f * wave(phase)};
        stance.rightArm = lineHand(Vec3(0.28f, 1.47f, 0.42f) + feed, -16 * wave(phase - 0.1f), 0.2f);
        return stance;
    });
}

AnimClipRef pullLine() {
    return loop(0.56f, [](float phase) {
        // Hand over hand: each hauls down close to the body, and goes up again wide of the other.
        Stance stance = flying(0.55f - 0.45f * wave(phase + 0.25f));
        // All of the right-hand side is subtracted, so the 6 is added. The chest swings from about
        // -23 degrees at phase 0 to 21 at phase 0.5.
        stance.chest.y -= 16 * wave(phase + 0.25f) - 6;
        stance.hips.y -= 0.02f + 0.012f * wave(2 * phase);
        for (const Side side : BothSides) {
            const float own = side == Side::Right ? phase : phase + 0.5f;
            const float out = wave(own + 0.25f);
            const float hauling = wave(own);
            const float reach = side == Side::Right ? 1 : 0.65f;
            // The right hand starts at a height of 1.51, passes 1.22 at a quarter with x at 0.21,
            // and is lowest at a half with 1.03. On the way up x is 0.29.
            const Vec3 hand = Vec3(0.25f - 0.04f * hauling, 1.27f - 0.05f * hauling, 0.21f) +
                              Vec3(-0.09f, 0.24f, 0.17f) * out * reach;
            stance.arm(side) = {
                on(side, hand), {0.55f, -1, -0.45f}, {12 * out, -25, 0}, 0.8f + 0.2f * hauling};
        }
        return stance;
    });
}

AnimClipRef spinKite() {
    return loop(0.5f, [](float phase) {
        Stance stance = flying(-0.2f + 0.12f * wave(phase));
        const Vec3 round{wave(phase + 0.25f), wave(phase), 0};
        stance.rightArm = lineHand(Vec3(0.3f, 1.58f, 0.32f) + round * 0.085f, 16 * round.y, 0.5f);
        stance.chest.z += 3 + 1.5f * round.y;
        return stance;
    });
}

AnimClipRef reachOut() {
    return once(0.45f, through({{0, tugged()}, {0.36f, reachingOut()}, {0.45f, reachingOut()}}));
}

AnimClipRef tugBack() {
    // Starts exactly where reachOut() ends. After the tug the stance eases 8 per cent of the way
    // back.
    return once(
        0.45f,
        through({{0, reachingOut()}, {0.2f, tugged()}, {0.45f, between(tugged(), reachingOut(), 0.08f)}}));
}

AnimClipRef carryLine() {
    return loop(1.6f, [](float phase) {
        Stance stance = flying(0);
        stance.chest = {-3, -6, 5};
        stance.head.x = -10;
        stance.rightArm = lineHand({0.33f, 1.76f + 0.015f * wave(phase), 0.16f}, 0, 0.8f);
        // Has to follow lineHand(), which sets a pole of its own.
        stance.rightArm.pole = {1, -0.3f, 0.3f};
        return stance;
    });
}

} // namespace art::moves
