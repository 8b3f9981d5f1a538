/*
 * Records the clips for standing, sitting, falling and getting up, and two small ones that are
 * added to others. Most standing clips begin with weightOn(), alter copies of that stance for each
 * gesture, and mix them with between(), weighted by during() over a part of the loop. A gesture
 * fades out again before the loop starts over, so the ends meet. Places on the chest, hip or head
 * are worked out from the stance as it is at that moment, so the body has to be set before the
 * hands. knockedDown() and getUp() go through the same key stances.
 */
#include "art/people/fit.h"
#include "art/people/moves.h"

namespace art::moves {
namespace {

/// Moves the weight onto the right leg (1) or the left (-1), and the hanging arms with it.
Stance weightOn(float way) {
    // The feet are the same for any weight, so they stay planted while the hips move over them.
    // The squared term lowers the hips slightly towards either side, and the chest rolls against
    // the pelvis to keep the balance.
    Stance stance;
    stance.hips += Vec3(0.038f * way, -0.008f * way * way, 0);
    stance.pelvis = {0, -3 * way, 4 * way};
    stance.chest = {-1, 2 * way, -6 * way};
    stance.head.z = 1.5f * way;
    stance.leftLeg = {{-0.125f, joint::Ankle.y, 0.025f}, {0, 12, 0}};
    stance.rightLeg = {{0.125f, joint::Ankle.y, -0.015f}, {0, 12, 0}};
    // Last, so that the hanging hands go with the chest as it has just been turned.
    for (const Side side : BothSides) stance.arm(side).at = stance.onChest(on(side, {0.24f, 0.868f, 0.04f}));
    return stance;
}

// Reads the hips and pelvis of the given body, so call it once those are final; a later change
// would leave the hand off the hip. Only the place is mirrored here, while the pole and the turn
// are the same numbers for both sides.
ArmStance handOnHip(const Stance& body, Side side) {
    return {body.hips + euler(body.pelvis) * on(side, {0.195f, 0.085f, -0.005f}),
            {1, 0, -0.45f},
            {-35, -35, 35},
            0.25f};
}

// Works on a copy, so the caller still has the stance without the raised hand to mix with. The
// hand is placed from the head's turn as well as the chest, and both must be set before the call.
Stance shadingEyes(Stance stance) {
    const Vec3 brow = stance.onChest(joint::Head) + euler(stance.head) * Vec3(-0.135f, 0.12f, 0.15f);
    stance.leftArm = {brow, {0.8f, -0.1f, 0.5f}, {30, -10, -55}, 0.15f};
    return stance;
}

Stance atEase(float phase) {
    // The weight varies between 0.7 and 1.1, so it never leaves the right leg and the left one can
    // rest forward.
    Stance stance = weightOn(0.9f + 0.2f * wave(phase));
    stance.leftLeg = {{-0.13f, joint::Ankle.y, 0.1f}, {0, 22, 0}, {0.25f, 0, 1}};
    stance.rightArm = handOnHip(stance, Side::Right);
    // Replaces the whole head turn, including the tilt that weightOn() gave.
    stance.head = {0, 12 * wave(phase + 0.1f), 4};
    return breathing(stance, 2 * phase);
}

Stance folded(float phase) {
    Stance stance = weightOn(-0.5f * wave(phase));
    stance.chest.x = -5;
    // Each hand crosses the middle to the other side. The right one is 4.5 cm higher and 2 cm
    // further forward, so that the forearms do not run into each other.
    stance.leftArm = {stance.onChest({0.06f, 1.19f, 0.165f}), {1, -0.8f, 0.35f}, {0, 0, -30}, 0.5f};
    stance.rightArm = {stance.onChest({-0.06f, 1.235f, 0.185f}), {1, -0.7f, 0.4f}, {10, 0, -35}, 0.4f};
    stance.head = {-4, 18 * wave(phase), 0};
    return breathing(stance, 2 * phase);
}

/// Lying on the back, a step behind the origin.
Stance sprawled(float headYaw) {
    return {.hips = {0, 0.115f, -0.25f},
            .pelvis = {-86, 0, 0},
            .head = {-80, 0, headYaw},
            .leftArm = {{-0.55f, 0.05f, -0.55f}, {0.3f, 0.1f, -1}},
            .rightArm = {{0.45f, 0.05f, -0.9f}, {1, 0.1f, 0.3f}},
            .leftLeg = {{-0.2f, 0.07f, 0.59f}, {-60, 25, 0}, {0.3f, 1, 0}},
            .rightLeg = {{0.15f, joint::Ankle.y, 0.33f}, {-10, 10, 0}, {0.3f, 1, 0.2f}}};
}

// The hips are still at the depth of sprawled(), so the body hinges up without sliding. The left
// hand props it from behind.
constexpr Stance SittingUp{.hips = {0, 0.14f, -0.25f},
                           .pelvis = {-38, 0, 0},
                           .chest = {36, 0, 0},
                           .head = {18, 0, 0},
                           .leftArm = {{-0.3f, 0.08f, -0.42f}, {0.3f, 0, -1}, {0, -30, 60}, 0},
                           .rightArm = {{0.14f, 0.68f, -0.22f}, {1, -0.4f, 0.6f}, {0, 0, -20}, 0.2f},
                           .leftLeg = {{-0.14f, joint::Ankle.y, 0.2f}, {0, 10, 0}, {0.4f, 1, 0.2f}},
                           .rightLeg = {{0.14f, joint::Ankle.y, 0.12f}, {0, 10, 0}, {0.3f, 1, 0.2f}}};

// The step between sitting and standing: the feet are already under the body, and the hips have
// begun to come forward from -0.25 to -0.2.
constexpr Stance Crouching{.hips = {0, 0.44f, -0.2f},
                           .pelvis = {32, 0, 0},
                           .chest = {22, 0, 0},
                           .head = {20, 0, 0},
                           .leftArm = {{-0.3f, 0.25f, 0.15f}},
                           .rightArm = {{0.2f, 0.54f, 0.2f}, {1, 0, -0.5f}, {0, -80, 20}},
                           .leftLeg = {{-0.13f, joint::Ankle.y, 0}, {0, 10, 0}, {0.3f, 0.6f, 1}},
                           .rightLeg = {{0.13f, joint::Ankle.y, 0}, {0, 10, 0}, {0.3f, 0.6f, 1}}};

} // namespace

AnimClipRef idle() {
    return loop(12, [](float phase) {
        // The tanh flattens the wave into two long rests with a quick shift between them: at half
        // the wave's height the weight is already 0.9 of its full value.
        const float weight = std::tanh(3 * wave(phase + 0.08f));
        Stance loose = weightOn(1.35f * weight);
        loose.hips.y -= 0.008f;
        for (const Side side : BothSides) {
            // Moves the hands a little out, up and forward from where weightOn() hung them, with a
            // slow swing three times a loop.
            loose.arm(side).at += on(side, {0.02f, 0.035f, 0.05f + 0.02f * wave(3 * phase)});
            loose.arm(side).pole = {0.8f, -0.2f, -1};
        }
        Stance leaning = loose;
        // Only the right arm differs from the loose stance, so mixing the two moves nothing else.
        leaning.rightArm = handOnHip(loose, Side::Right);
        // The hand leaves the hip at 0.42, just when the weight passes from the right leg to the
        // left.
        Stance stance = between(loose, leaning, during(phase, 0.03f, 0.42f, 0.06f));
        const float right = during(phase, 0.15f, 0.34f, 0.05f);
        // The look at the sky falls in the part of the loop in which the weight is on the left
        // leg.
        const float skyward = during(phase, 0.58f, 0.85f, 0.06f);
        stance.head += Vec3(-22 * skyward, 32 * right + 12 * skyward, 0);
        stance.chest += Vec3(-3 * skyward, 6 * right - 4 * skyward, 0);
        // The head and chest are final by now, which shadingEyes() needs. Breathing goes on top of
        // the mixed stance, so it never pauses during a gesture.
        return breathing(between(stance, shadingEyes(stance), skyward), 4 * phase);
    });
}

AnimClipRef idleAtEase() {
    return loop(6, atEase);
}

AnimClipRef armsFolded() {
    return loop(7, folded);
}

AnimClipRef skyGaze() {
    return loop(10, [](float phase) {
        const Stance resting = atEase(2 * phase);
        Stance gazing = resting;
        // One and a half waves would not close the loop by themselves, but this stance is mixed
        // out well before the end, and the resting one makes whole cycles.
        gazing.chest += Vec3(-7, 14 * wave(1.5f * phase), 0);
        gazing.head = {-24, 28 * wave(1.5f * phase), 0};
        return between(resting, shadingEyes(gazing), during(phase, 0.02f, 0.75f, 0.08f));
    });
}

AnimClipRef preen() {
    // A whole number, so that the dance closes with the loop; at 11 seconds it gives one beat a
    // second. As a constant it needs no capture in the lambda.
    constexpr float Beats = 11;
    return loop(11, [](float phase) {
        Stance smoothing = atEase(2 * phase);
        smoothing.head = {4, 10, -9};
        // Seven small strokes of the hand in a loop, over a height of 4 cm and a depth of 10 cm.
        const Vec3 stroke{-0.15f, 0.02f + 0.02f * wave(7 * phase + 0.25f), 0.03f + 0.05f * wave(7 * phase)};
        smoothing.leftArm = {smoothing.onChest(joint::Head) + stroke, {0.7f, -0.3f, 1}, {0, 0, -15}, 0.2f};

        const float beat = Beats * phase;
        Stance dancing = weightOn(1.3f * wave(beat));
        dancing.hips.y -= 0.025f + 0.015f * wave(2 * beat + 0.1f);
        dancing.head = {3 * wave(2 * beat), 0, -5 * wave(beat)};
        // Takes over the foot from the resting stance, which is further forward than that of
        // weightOn(). Otherwise the foot would slide when the dance fades in.
        dancing.leftLeg = smoothing.leftLeg;
        for (const Side side : BothSides) {
            // The sign of the side makes one hand rise while the other sinks.
            const float swing = float(side) * wave(beat + 0.1f);
            const Vec3 hand{0.25f, 1.16f + 0.06f * swing, 0.2f + 0.05f * swing};
            dancing.arm(side) = {dancing.onChest(on(side, hand)), {0.6f, -1, -0.5f}, {0, -30, 10}, 0.6f};
        }
        // Smoothing is over at 0.4 and the dance begins at 0.42, so the two gestures are not mixed
        // with each other, and the loop starts and ends in the resting stance.
        const Stance first = between(atEase(2 * phase), smoothing, during(phase, 0, 0.4f, 0.07f));
        return between(first, dancing, during(phase, 0.42f, 0.98f, 0.06f));
    });
}

AnimClipRef sitting() {
    return loop(8, [](float phase) {
        const float skyward = during(phase, 0.4f, 0.85f, 0.1f);
        // Swings only the right foot, which hangs clear of the ground; the left one stays down.
        const float kick = wave(5 * phase);
        return breathing(
            {.hips = {0, fit::BenchHeight + 0.135f, -0.02f},
             .pelvis = {-10, 0, 0},
             .chest = {12 - 8 * skyward, 0, 2},
             .head = {-22 * skyward, 16 * wave(phase), 4},
             .leftArm = {{-0.24f, fit::BenchHeight + 0.07f, 0.02f}, {0.3f, 0, -1}, {0, -60, 55}, 0.15f},
             .rightArm = {{0.12f, fit::BenchHeight + 0.235f, 0.21f}, {0.7f, -0.3f, -1}, {0, -80, 15}, 0.25f},
             .leftLeg = {{-0.07f, joint::Ankle.y, 0.42f}, {0, 4, 0}, {-0.05f, 1, 1}},
             .rightLeg = {{0.07f, 0.15f + 0.02f * kick, 0.5f + 0.07f * kick},
                          {15 - 8 * kick, 0, 0},
                          {-0.05f, 1, 1}}},
            2 * phase);
    });
}

AnimClipRef challenge() {
    return loop(3, [](float phase) {
        Stance stance = weightOn(-0.8f);
        stance.rightLeg.at.z = 0.16f;
        stance.chest += Vec3(-4, -12, 0);
        stance.leftArm = handOnHip(stance, Side::Left);
        // Starts at 0 and curls five times a loop, but the window closes after 0.6 of it, which
        // leaves exactly three curls, with the hand open again as the pointing begins.
        const float curl = (0.5f - 0.5f * wave(5 * phase + 0.25f)) * during(phase, 0, 0.6f, 0.05f);
        const ArmStance beckoning{{0.2f, 1.25f + 0.03f * curl, 0.44f - 0.05f * curl},
                                  {0.4f, -1, 0},
                                  {0, 75, -25 * curl},
                                  0.8f * curl};
        // Copied once the body and the left arm are done, so that beckoning and pointing differ
        // only in the right arm and the head.
        Stance pointing = stance;
        pointing.rightArm = {{0.34f, 1.7f, 0.38f}, {1, -0.5f, 0}, {0, -30, 0}, 0.1f};
        pointing.head = {-16, 6, 0};
        stance.rightArm = beckoning;
        stance.head = {-3 - 5 * curl, 0, -5};
        return between(stance, pointing, during(phase, 0.6f, 1, 0.12f));
    });
}

AnimClipRef serving() {
    return loop(8, [](float phase) {
        // Stays near the middle, with the hands held together in front, so that the wave of the
        // hand stands out.
        Stance waiting = weightOn(0.6f * wave(phase));
        for (const Side side : BothSides)
            waiting.arm(side) = {
                waiting.onChest(on(side, {0.085f, 1.02f, 0.18f})), {1, -0.3f, -0.5f}, {0, 0, -20}, 0.5f};
        waiting.head.y = 14 * wave(2 * phase);
        Stance waving = waiting;
        // Two waves a second for 8 seconds, of which the window below shows about five.
        const float sway = wave(16 * phase);
        waving.rightArm = {
            {0.36f + 0.05f * sway, 1.53f, 0.16f}, {0.7f, -1, 0.2f}, {-14 * sway, -80, 10}, 0.05f};
        waving.head = {0, 0, -6};
        return breathing(between(waiting, waving, during(phase, 0.05f, 0.38f, 0.06f)), 2 * phase);
    });
}

// Writes bone rotations directly instead of a Stance, and only those of the spine, chest and head,
// since it is laid over another clip. The head rolls against the spine and chest to keep the eyes
// nearer level, and turns furthest into the turn.
AnimClipRef lean(float way) {
    return std::make_shared<AnimClip>(bone::BodyCount, 1, AnimClip::Ending::Loops, 1,
                                      [way](float, auto bones) {
                                          bones[bone::Spine].rotation = euler(0, 6 * way, -11 * way);
                                          bones[bone::Chest].rotation = euler(0, 10 * way, -7 * way);
                                          bones[bone::Head].rotation = euler(0, 24 * way, 10 * way);
                                      });
}

AnimClipRef poise() {
    return std::make_shared<AnimClip>(bone::BodyCount, 1, AnimClip::Ending::Loops, 1, [](float, auto bones) {
        bones[bone::Chest].rotation = euler(-4, 0, 0);
        bones[bone::Head].rotation = euler(2, 0, 3);
        for (const Side side : BothSides) {
            // Bones are not mirrored the way the places in a stance are, so the sign of the side
            // has to be applied by hand.
            bones[on(side, bone::Forearm)].rotation = euler(-6, 0, 10 * float(side));
            bones[on(side, bone::Hand)].rotation = euler(0, 0, 18 * float(side));
        }
    });
}

AnimClipRef inAir() {
    return loop(0.7f, [](float phase) {
        Stance stance{.pelvis = {6, 0, 0}, .chest = {4, 6 * wave(phase), 0}, .head = {18, 0, 0}};
        for (const Side side : BothSides) {
            // The sides are half a cycle apart. The hands and feet go round in opposite
            // directions, which makes the flailing look less regular.
            const float own = side == Side::Right ? phase : phase + 0.5f;
            const Vec3 hand{0.52f, 1.5f + 0.14f * wave(own), 0.12f + 0.16f * wave(own + 0.25f)};
            stance.arm(side) = {on(side, hand), {0.4f, -1, -0.5f}, {0, -60, 10}, 0.1f};
            stance.leg(side) = {
                on(side, {0.14f, 0.26f + 0.09f * wave(own + 0.5f), -0.05f + 0.17f * wave(own + 0.25f)}),
                {30, 8, 0}};
        }
        return stance;
    });
}

AnimClipRef knockedDown() {
    // Still in the air: the hips are up at 0.85 and both feet are off the ground.
    const Stance thrown{.hips = {0, 0.85f, -0.15f},
                        .pelvis = {-45, 0, 6},
                        .chest = {22, 0, 0},
                        .head = {-5, 0, 0},
                        .leftArm = {{-0.45f, 1.4f, -0.1f}, {1, -0.6f, -0.5f}, {0, -50, 20}, 0},
                        .rightArm = {{0.4f, 1.5f, -0.1f}, {1, -0.6f, -0.2f}, {0, -50, 20}, 0},
                        .leftLeg = {{-0.16f, 0.3f, 0.35f}, {-25, 8, 0}, {0.2f, 1, 1}},
                        .rightLeg = {{0.16f, 0.6f, 0.55f}, {-50, 8, 0}, {0.2f, 1, 0.4f}}};
    // Hits the ground with the hips where sprawled() has them, but with the chest, head and legs
    // still up, so that they drop afterwards.
    Stance landing = sprawled(0);
    landing.chest.x = 20;
    landing.head.x = -50;
    landing.leftLeg.at = {-0.18f, 0.5f, 0.42f};
    landing.rightLeg = {{0.15f, 0.65f, 0.3f}, {-90, 8, 0}, {0.2f, 1, -0.3f}};
    // The times must ascend. A stance that is listed twice is held, as SittingUp is from 2.05 to
    // 2.25, and the empty braces at both ends are the default stance.
    return once(3.2f, through({{0, {}},
                               {0.2f, thrown},
                               {0.48f, landing},
                               {0.8f, sprawled(-10)},
                               {1.5f, sprawled(25)},
                               {2.05f, SittingUp},
                               {2.25f, SittingUp},
                               {2.7f, Crouching},
                               {3.2f, {}}}));
}

// Begins in the stance in which a fall settles, holds it for 0.3 seconds and then rises through
// the same steps as knockedDown().
AnimClipRef getUp() {
    return once(1.9f, through({{0, sprawled(0)},
                               {0.3f, sprawled(0)},
                               {0.75f, SittingUp},
                               {0.9f, SittingUp},
                               {1.35f, Crouching},
                               {1.9f, {}}}));
}

} // namespace art::moves
