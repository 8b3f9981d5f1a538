/*
 * Records the clips for riding the bicycle and driving the car, each for one fixed steering value.
 * Hands and feet are placed from the measurements in fit, so they follow the handlebar, pedals and
 * wheel when those change. The bicycle clips start from inSaddle() or astride(), place the legs,
 * and call holdHandlebar() for the arms and the turn of the upper body.
 */
#include "art/people/fit.h"
#include "art/people/moves.h"

namespace art::moves {
namespace {

namespace bicycle = fit::bicycle;

/// How far the hips' bone is above what they sit on.
constexpr float SeatToHips = 0.115f;

// Adds to the turn of chest and head instead of setting it, so a base value must be set before the
// call, and anything assigned afterwards replaces the steering.
void holdHandlebar(Stance& stance, float steer) {
    constexpr Vec3 GripToWrist{0.015f, 0.05f, -0.06f};
    const Pose bar{bicycle::Stem, euler(0, bicycle::FullSteer * steer, 0)};
    // The grip is taken relative to the stem, turned about it and moved back, so at a steer of 0
    // the hands are simply at the grips.
    for (const Side side : BothSides)
        stance.arm(side) = {bar * (on(side, bicycle::Grip) + GripToWrist - bicycle::Stem),
                            {0.5f, -0.3f, -1},
                            {0, -55, 18},
                            0.8f};
    stance.chest.y += 14 * steer;
    stance.head.y += 22 * steer;
}

/// The foot on its pedal, at a phase of the turn from the top.
LegStance onPedal(Side side, float phase) {
    const Vec3 pedal = bicycle::Crank + Vec3(float(side) * bicycle::PedalOffset, 0.03f, 0) +
                       Vec3(0, wave(phase + 0.25f), wave(phase)) * bicycle::CrankRadius;
    // The ankle is found back from the ball of the foot, which stays on the pedal while the pitch
    // rocks between 4 and 28 degrees.
    const float pitch = 16 - 12 * wave(phase + 0.05f);
    return {pedal + euler(pitch, 0, 0) * (joint::Ankle - joint::Ball), {pitch, 3, 0}, {0.12f, 0.6f, 1}};
}

Stance inSaddle() {
    return {.hips = bicycle::SaddleTop + Vec3(0, SeatToHips, -0.025f),
            .pelvis = {12, 0, 0},
            .chest = {20, 0, 0},
            .head = {4, 0, 0}};
}

/// Off the saddle, astride the frame.
Stance astride() {
    return {.hips = {0, 0.935f, -0.06f}, .pelvis = {5, 0, 0}, .chest = {4, 0, 0}};
}

/// Both feet stepping along the ground, forward (1) or back (-1).
Stance paddling(float phase, float way) {
    Stance stance = astride();
    for (const Side side : BothSides) {
        const float own = side == Side::Right ? phase : phase + 0.5f;
        // The foot is off the ground only for the half of its cycle in which it moves the way of
        // travel. In the other half it stays down and moves back against the body, which reads as
        // a push.
        const float lift = 0.07f * std::max(wave(own + 0.25f), 0.0f);
        stance.leg(side) = {
            on(side, {0.24f, 0.12f + lift, -0.08f + 0.2f * way * wave(own)}), {18, 10, 0}, {0.3f, 0, 1}};
    }
    stance.hips.y += 0.01f * wave(2 * phase + 0.25f) - 0.01f;
    stance.pelvis.z = 3 * wave(phase + 0.25f);
    // Cancels the roll of the pelvis to keep the shoulders level, so it must follow the line
    // above.
    stance.chest.z = -stance.pelvis.z;
    return stance;
}

} // namespace

AnimClipRef pedal(float steer) {
    return loop(1, [steer](float phase) {
        Stance stance = inSaddle();
        stance.pelvis.z = -2.5f * wave(phase - 0.15f);
        stance.chest += Vec3(1.2f * wave(2 * phase), 3 * wave(phase), -stance.pelvis.z - 5 * steer);
        stance.rightLeg = onPedal(Side::Right, phase);
        // Half a turn from the right foot, as the cranks are opposite.
        stance.leftLeg = onPedal(Side::Left, phase + 0.5f);
        holdHandlebar(stance, steer);
        return stance;
    });
}

AnimClipRef footDown(float steer) {
    // The stopped bicycle leans 10 degrees to the right, so in its frame the ground rises on that side.
    return loop(1, [steer](float phase) {
        Stance stance = astride();
        stance.hips.x = 0.04f;
        stance.pelvis.z = 3;
        stance.chest.z = 5;
        stance.head.z = 9;
        // At 0.3 m to the side, a slope of 10 degrees rises by about 0.053 m, hence the raised
        // ankle and the foot rolled by 10.
        stance.rightLeg = {{0.3f, joint::Ankle.y + 0.055f, -0.04f}, {0, 14, 10}};
        // Uses the same phase as in pedal(), so at equal phases the foot is in the same place in
        // both clips.
        stance.leftLeg = onPedal(Side::Left, phase + 0.5f);
        holdHandlebar(stance, steer);
        return stance;
    });
}

AnimClipRef paddleBack(float steer) {
    return loop(0.75f, [steer](float phase) {
        Stance stance = paddling(phase, -1);
        stance.chest.y = 14;
        holdHandlebar(stance, steer);
        // Replaces the head turn from holdHandlebar(): whatever the steering, the rider looks back
        // over the shoulder.
        stance.head = {8, 72, 0};
        return stance;
    });
}

AnimClipRef walkBicycle(float steer) {
    return loop(0.8f, [steer](float phase) {
        Stance stance = paddling(phase, 1);
        stance.chest.x += 6;
        holdHandlebar(stance, steer);
        return stance;
    });
}

AnimClipRef drive(float steer) {
    return loop(4, [steer](float phase) {
        Stance stance{.hips = {0, fit::car::CushionHeight + SeatToHips, 0},
                      .pelvis = {-18, 0, 0},
                      .chest = {14, 0, -4 * steer},
                      .head = {2, 16 * steer + 5 * wave(phase), 0}};
        // The wheel turns in its own plane first and is tilted afterwards. In the other order it
        // would wobble instead of turning about its column.
        const Pose wheel{fit::car::WheelCentre, euler(20, 0, 0) * euler(0, 0, -45 * steer)};
        for (const Side side : BothSides) {
            const Vec3 wrist{fit::car::WheelRadius + 0.015f, 0.01f, -0.075f};
            stance.arm(side) = {wheel * on(side, wrist), {0.5f, -1, -0.2f}, {0, -10, 0}, 0.8f};
            stance.leg(side) = {
                on(side, {0.13f, 0.11f, fit::car::ToeReach - 0.2f}), {-35, 8, 0}, {0.2f, 1, 0.3f}};
        }
        return stance;
    });
}

} // namespace art::moves
