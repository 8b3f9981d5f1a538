/*
 * Makes walking and running loops for any speed out of a table of paces. A pace is blended from
 * two rows, and each phase of the loop is then posed as a whole stance: trunk first, then legs and
 * arms, with the left side half a cycle behind the right. The body stays in place while planted
 * feet travel backward at the pace's speed, so the clip must be played while the person moves at
 * that speed, or the feet will slip.
 */
#include "art/people/gait.h"

#include "engine/math/easing.h"

namespace art {
namespace {

/// How people move at one speed. Lengths are metres and angles degrees.
struct Pace {
    float speed;
    /// Of two steps.
    float seconds;
    /// The part of that time for which each foot is on the ground.
    float contact;
    float footLift;
    /// Of the foot, as it lands and as it leaves.
    float strikePitch, pushPitch;
    /// Of the hips, as they pass over a foot and between steps.
    float passingHeight, spreadHeight;
    float lean;
    float armSwing, elbowBend;
};

// Speeds must ascend. Up to 2.3 a foot is down for more than half the cycle, so both feet overlap
// on the ground; from 3.3 it is less, which leaves moments in the air.
constexpr Pace Paces[] = {
    {0.0f, 1.10f, 0.62f, 0.000f, 0, 0, 0.957f, 0.957f, 0, 0, 14},
    {0.5f, 1.10f, 0.62f, 0.035f, -8, 18, 0.955f, 0.942f, 1, 8, 16},
    {1.4f, 0.96f, 0.58f, 0.045f, -18, 45, 0.954f, 0.922f, 3, 19, 20},
    {2.3f, 0.76f, 0.53f, 0.06f, -20, 52, 0.95f, 0.914f, 6, 27, 32},
    {3.3f, 0.70f, 0.37f, 0.190f, -10, 55, 0.890f, 0.935f, 10, 34, 78},
    {5.3f, 0.62f, 0.25f, 0.320f, -4, 60, 0.878f, 0.940f, 15, 48, 88},
    {6.8f, 0.57f, 0.22f, 0.360f, -2, 62, 0.872f, 0.935f, 18, 54, 90},
};

Pace paceAt(float speed) {
    // Starting at the second row guarantees a lower neighbour. A speed of 1.85 ends between 1.4
    // and 2.3, with t at 0.5.
    const Pace* high = Paces + 1;
    while (high + 1 != std::end(Paces) && high->speed < speed) ++high;
    const Pace* low = high - 1;
    const float t = (speed - low->speed) / (high->speed - low->speed);
    Pace pace{};
    for (const auto field :
         {&Pace::speed, &Pace::seconds, &Pace::contact, &Pace::footLift, &Pace::strikePitch, &Pace::pushPitch,
          &Pace::passingHeight, &Pace::spreadHeight, &Pace::lean, &Pace::armSwing, &Pace::elbowBend})
        pace.*field = blend(low->*field, high->*field, t);
    return pace;
}

/// The foot at a fraction of its time on the ground: it rocks off the heel, lies flat, and peels up.
LegStance planted(const Pace& pace, float fraction) {
    constexpr float PartAhead = 0.41f;
    const float peel = std::max(fraction - 0.5f, 0.0f) * 2;
    const float pitch =
        pace.strikePitch * (1 - glm::smoothstep(0.0f, 0.25f, fraction)) + pace.pushPitch * peel * peel;
    // The pivot can switch without a jump: at pitch 0 either choice puts the ankle at its resting
    // place.
    const Vec3 pivot = pitch < 0 ? joint::Heel : joint::Ball;
    // How far the body moves during the contact. At 1.4 that is 1.4 * 0.96 * 0.58, or 0.78 m, so
    // the foot lands 0.32 ahead and leaves 0.46 behind.
    const float travel = pace.speed * pace.seconds * pace.contact;
    return {pivot + euler(pitch, 0, 0) * (joint::Ankle - pivot) +
                axis::Forward * travel * (PartAhead - fraction),
            {pitch, 0, 0}};
}

LegStance swinging(const Pace& pace, float fraction) {
    // Starting and ending on the planted poses makes the foot's path join up at both changes.
    const LegStance from = planted(pace, 1);
    const LegStance to = planted(pace, 0);
    const float eased = glm::smoothstep(0.0f, 1.0f, fraction);
    LegStance leg{blend(from.at, to.at, eased), blend(from.turn, to.turn, eased)};
    // It trails on after leaving the ground, and is already drawing back when it lands.
    const float followThrough = std::min(pace.speed * pace.seconds * (1 - pace.contact) * 0.5f, 1.0f);
    // The product is 0 at the start, middle and end, so it bends the path without moving its ends:
    // backward in the first half, forward in the second.
    leg.at.z -= followThrough * fraction * (1 - fraction) * (1 - 2 * fraction);
    // Skewed so that the foot is highest about a third of the way through, yet still 0 at both
    // ends.
    const float height = std::sin(Pi * fraction * (1.7f - 0.7f * fraction));
    leg.at.y += pace.footLift * height;
    leg.turn.x += pace.footLift * 130 * height * (1 - fraction);
    return leg;
}

LegStance step(const Pace& pace, const Manner& manner, Side side, float phase) {
    // Puts the middle of the contact at phase 0. With a contact of 0.58 the foot lands at 0.71 and
    // leaves at 0.29.
    const float sinceLanding = glm::fract(phase + pace.contact / 2);
    LegStance leg = sinceLanding < pace.contact
                        ? planted(pace, sinceLanding / pace.contact)
                        : swinging(pace, (sinceLanding - pace.contact) / (1 - pace.contact));
    // The feet move from their standing distance to the manner's track as the speed nears 1.
    leg.at.x = float(side) * blend(Stance{}.rightLeg.at.x, manner.track, std::min(pace.speed, 1.0f));
    leg.turn.y = 5;
    leg.pole = {0.04f, 0.2f, 1};
    return leg;
}

ArmStance swingArm(const Stance& body, const Pace& pace, const Manner& manner, Side side, float phase) {
    const float ahead = wave(phase - 0.02f);
    const float running = glm::smoothstep(30.0f, 80.0f, pace.elbowBend);
    const float upperPitch = 4 + pace.lean - pace.armSwing * manner.armSwing * ahead;
    // The forearm follows the upper arm a little late, so the elbow flexes during the swing. Less
    // pitch carries the arm forward, which happens while the leg of the same side is behind.
    const float lowerPitch = upperPitch - pace.elbowBend - pace.armSwing * 0.4f * wave(phase - 0.08f);
    const Vec3 elbow = euler(upperPitch, 0, 0) * (joint::Elbow - joint::Shoulder);
    const Vec3 forearm = euler(lowerPitch, 0, 0) * (joint::Wrist - joint::Elbow);
    const Vec3 out{0.06f - (0.015f + 0.045f * running) * ahead, 0.006f, 0};
    return {.at = body.onChest(on(side, joint::Shoulder)) + elbow + forearm + on(side, out),
            .pole = euler(upperPitch, 0, 0) * Vec3(0.4f, -0.4f, -1),
            .grip = 0.3f + 0.55f * running};
}

Stance stride(const Pace& pace, const Manner& manner, float phase) {
    const float effort = std::min(pace.speed / 1.5f, 1.0f);
    const float overRight = wave(phase + 0.25f);
    const float leftAhead = wave(phase);
    Stance stance;
    // Squaring overRight gives the passing height over either foot, twice a cycle. Walkers are
    // highest there, runners lowest, as the table's two heights swap order.
    stance.hips = {0.014f * effort * manner.hipSway * overRight,
                   blend(pace.spreadHeight, pace.passingHeight, overRight * overRight), 0};
    stance.pelvis = {pace.lean * 0.6f, 7 * effort * leftAhead, 3 * effort * manner.hipSway * overRight};
    // The chest turns and tilts against the pelvis, which balances the hips and goes with the
    // arms.
    stance.chest = {pace.lean * 0.4f + manner.stoop + effort * wave(2 * phase + 0.1f),
                    -(7 * effort + pace.armSwing * 0.25f) * leftAhead, -stance.pelvis.z * 1.3f};
    stance.head = {pace.lean * 0.25f + manner.stoop * 0.3f, -1.5f * effort * leftAhead, 0};
    // The arms hang from the chest, so hips, pelvis and chest must be set before this.
    for (const Side side : BothSides) {
        const float own = side == Side::Right ? phase : phase + 0.5f;
        stance.leg(side) = step(pace, manner, side, own);
        stance.arm(side) = swingArm(stance, pace, manner, side, own);
    }
    return stance;
}

} // namespace

AnimClipRef gait(float speed, const Manner& manner) {
    const Pace pace = paceAt(std::abs(speed));
    // Walking backward is the forward loop with its phase reversed, at the pace of the same
    // absolute speed.
    return loop(pace.seconds,
                [&](float phase) { return stride(pace, manner, speed < 0 ? 1 - phase : phase); });
}

} // namespace art
