/*
 * Turns tables of body cross-sections into the profiles of one build, and decides how strongly the
 * bones pull on a point of the body. The constructor copies the slim tables and then scales, pads
 * and shifts their sections by height, so builds differ in girth but share their heights and
 * joints. The functions in rig start from one bone, or from a list of stops by height, and hand
 * shares on through sharing, which keeps the total weight unchanged. They read points in the
 * modelling pose, and those for arms, legs and trousers expect the right limb, where x is
 * positive.
 */
#include "art/people/anatomy.h"

#include <algorithm>

namespace art {
namespace {

using enum Detail;

constexpr Section Neck[] = {
    {1.58f, 0.046f, 0.044f, 0.05f, Far, 0, -0.004f},
    {1.5f, 0.045f, 0.044f, 0.046f, Near, 0, -0.008f},
    {1.44f, 0.056f, 0.056f, 0.054f, Far, 0, -0.01f},
};

// The last section has no girth and closes the trunk at the bottom. It stays closed in every
// build, because scaling leaves 0 at 0 and the padding for bust and belly has faded out by that
// height.
constexpr Section Trunk[] = {
    {1.472f, 0.048f, 0.03f, 0.056f},
    {1.446f, 0.105f, 0.052f, 0.072f, Middle},
    {1.4f, 0.15f, 0.08f, 0.09f},
    {1.33f, 0.156f, 0.104f, 0.098f, Middle},
    {1.27f, 0.152f, 0.11f, 0.096f},
    {1.21f, 0.144f, 0.104f, 0.088f, Near},
    {1.13f, 0.133f, 0.096f, 0.078f},
    {1.05f, 0.134f, 0.093f, 0.077f, Middle},
    {0.98f, 0.147f, 0.092f, 0.092f, Middle},
    {0.91f, 0.158f, 0.088f, 0.106f},
    {0.85f, 0.135f, 0.068f, 0.088f, Middle},
    {0.815f, 0, 0, 0},
};

constexpr Section Arm[] = {
    {1.385f, 0.054f, 0.056f, 0.064f, Far, 0.09f, 0, 78},
    {1.368f, 0.054f, 0.058f, 0.062f, Far, 0.148f, 0, 56},
    {1.34f, 0.051f, 0.056f, 0.058f, Middle, 0.17f, 0, 26},
    {1.29f, 0.045f, 0.05f, 0.051f, Near, 0.176f, 0, 6},
    {1.22f, 0.042f, 0.048f, 0.045f, Near, 0.177f},
    {1.145f, 0.036f, 0.038f, 0.039f, Middle, 0.175f},
    {1.1f, 0.035f, 0.035f, 0.042f, Far, 0.175f},
    {1.05f, 0.037f, 0.04f, 0.04f, Middle, 0.175f},
    {0.96f, 0.029f, 0.033f, 0.032f, Near, 0.175f},
    {0.865f, 0.02f, 0.027f, 0.027f, Far, 0.175f},
};

constexpr Section Leg[] = {
    {0.97f, 0.055f, 0.06f, 0.06f, Far, 0.075f},      {0.88f, 0.078f, 0.084f, 0.094f, Far, 0.083f},
    {0.76f, 0.076f, 0.084f, 0.08f, Middle, 0.087f},  {0.63f, 0.063f, 0.07f, 0.062f, Near, 0.087f},
    {0.55f, 0.053f, 0.059f, 0.052f, Middle, 0.086f}, {0.5f, 0.051f, 0.059f, 0.047f, Far, 0.086f},
    {0.45f, 0.049f, 0.048f, 0.053f, Near, 0.086f},   {0.37f, 0.054f, 0.046f, 0.068f, Middle, 0.088f},
    {0.24f, 0.04f, 0.037f, 0.045f, Near, 0.087f},    {0.125f, 0.03f, 0.031f, 0.033f, Middle, 0.086f},
    {0.06f, 0.032f, 0.036f, 0.04f, Far, 0.086f},
};

/// How a build differs from the slim one: factors of girth, and metres added in front.
struct Physique {
    float chest, waist, hips, arms, legs;
    float bust, belly;
};

// Slim is the shape of the tables themselves, so it falls through to factors of 1 and no padding.
Physique physiqueOf(Build build) {
    switch (build) {
    case Build::Sturdy: return {1.1f, 1.08f, 1.03f, 1.18f, 1.08f, 0.006f, 0};
    case Build::Heavy: return {1.1f, 1.26f, 1.12f, 1.18f, 1.12f, 0, 0.045f};
    case Build::Feminine: return {0.88f, 0.84f, 1.05f, 0.86f, 0.98f, 0.04f, 0};
    case Build::Slim: break;
    }
    return {1, 1, 1, 1, 1, 0, 0};
}

// Gives 1 at the centre and 0 from reach onward, on both sides. With centre 1.275 and reach 0.11,
// a section at 1.33 is halfway out and gets 0.5.
float bump(float y, float centre, float reach) {
    return 1 - glm::smoothstep(0.0f, reach, std::abs(y - centre));
}

void widen(Section& section, float factor) {
    section.width *= factor;
    section.front *= factor;
    section.back *= factor;
}

struct Stop {
    float y;
    bone::Id id;
};

// The weights keep their default, which must put everything on the first slot for later shares to
// add up.
BoneWeights only(bone::Id id) {
    return {{id, 0, 0, 0}};
}

/// Passes from bone to bone between the stops, which are listed from the top down.
BoneWeights along(float y, std::initializer_list<Stop> stops) {
    // Needs at least two stops. The search ends at the first stop not above y, or at the last one,
    // so below[-1] always exists.
    const Stop* below = stops.begin() + 1;
    while (below + 1 != stops.end() && below->y > y) ++below;
    const Stop& above = below[-1];
    // The clamp gives points beyond either end wholly to the end stop's bone. In between the share
    // is linear: on the arm, y 1.1 lies midway from 1.15 to 1.05, so upper arm and forearm get 0.5
    // each. Two neighbouring stops with the same bone hold it at full weight between them.
    return rig::sharing(only(above.id), below->id,
                        std::clamp((above.y - y) / (above.y - below->y), 0.0f, 1.0f));
}

Side sideOf(Vec3 point) {
    return point.x < 0 ? Side::Left : Side::Right;
}

} // namespace

Anatomy::Anatomy(Build build)
    : neck(std::begin(Neck), std::end(Neck)), trunk(std::begin(Trunk), std::end(Trunk)),
      arm(std::begin(Arm), std::end(Arm)), leg(std::begin(Leg), std::end(Leg)) {
    const Physique physique = physiqueOf(build);
    // The factor runs from hips (0.92 and below) to waist (about 1.1) to chest (1.3 and above).
    // Padding is added after the scaling, so it stays in metres. For Heavy at 1.13 the factor is
    // about 1.25: the front grows from 0.096 to 0.120, and the belly adds 0.043, giving 0.163.
    for (Section& section : trunk) {
        const float upper = glm::mix(physique.waist, physique.chest, glm::smoothstep(1.1f, 1.3f, section.y));
        widen(section, glm::mix(physique.hips, upper, glm::smoothstep(0.92f, 1.1f, section.y)));
        section.front +=
            physique.bust * bump(section.y, 1.275f, 0.11f) + physique.belly * bump(section.y, 1.1f, 0.22f);
    }
    for (Section& section : neck) widen(section, physique.chest);
    // The factor fades toward the hand, which is the same size in all builds: an arm factor of
    // 1.18 is down to about 1.05 at the last section, 0.865.
    for (Section& section : arm)
        widen(section, glm::mix(1.0f, physique.arms, glm::smoothstep(0.75f, 1.1f, section.y)));
    // Moves the shoulder out or in with the chest, by 0.01 for a chest of 1.1. From the elbow down
    // nothing shifts, so the forearm still lines up with its joints and the hand.
    for (Section& section : arm)
        section.x += 0.1f * (physique.chest - 1) * glm::smoothstep(1.1f, 1.34f, section.y);
    // Below 0.1 the leg keeps its slim girth, whatever the build.
    for (Section& section : leg)
        widen(section, glm::mix(1.0f, physique.legs, glm::smoothstep(0.1f, 0.4f, section.y)));
}

namespace rig {

// Scales the old weights by what is left and adds the share to the new bone, so a sum of 1 stays 1
// for shares up to 1. Giving 0.25 to Collar turns Chest 1 into Chest 0.75 and Collar 0.25.
BoneWeights sharing(BoneWeights weights, bone::Id id, float share) {
    if (share <= 0) return weights;
    weights.weights *= 1 - share;
    // Takes the slot that already has this bone, else the first empty one. After a share of 1 all
    // slots are empty, so the bone lands in slot 0. If four other bones are in use, the last slot
    // changes hands and its remaining weight goes to the new bone.
    int slot = 0;
    while (slot < 3 && weights.weights[slot] > 0 && weights.bones[slot] != id) ++slot;
    weights.bones[slot] = id;
    weights.weights[slot] += share;
    return weights;
}

BoneWeights head(Vec3) {
    return only(bone::Head);
}

BoneWeights trunk(Vec3 point) {
    const BoneWeights spine = along(point.y, {{1.55f, bone::Head},
                                              {1.49f, bone::Neck},
                                              {1.44f, bone::Chest},
                                              {1.28f, bone::Chest},
                                              {1.14f, bone::Spine},
                                              {1, bone::Hips}});
    // Rises outward and upward together, so the collar bone lifts the top of the shoulder but
    // leaves the neck and the ribs alone. The chest keeps at least 0.3 there.
    const float shoulder =
        glm::smoothstep(0.06f, 0.16f, std::abs(point.x)) * glm::smoothstep(1.3f, 1.42f, point.y);
    return sharing(spine, on(sideOf(point), bone::Collar), 0.7f * shoulder);
}

BoneWeights arm(Vec3 point) {
    using namespace bone;
    // Paired stops keep the stretch between two joints rigid, and the bend is spread over the
    // short gap around each joint.
    const BoneWeights weights = along(point.y, {{1.15f, bone::Arm},
                                                {1.05f, Forearm},
                                                {0.89f, Forearm},
                                                {0.84f, Hand},
                                                {0.78f, Hand},
                                                {0.752f, Fingers},
                                                {0.734f, Fingers},
                                                {0.712f, FingerTips}});
    // The inner top of the arm sits in the trunk, so it follows the collar bone instead of
    // swinging with the upper arm.
    const float root = (1 - glm::smoothstep(0.11f, 0.185f, point.x)) * glm::smoothstep(1.29f, 1.36f, point.y);
    return sharing(weights, Collar, root);
}

BoneWeights leg(Vec3 point) {
    using namespace bone;
    return along(point.y,
                 {{1, Hips}, {0.85f, Thigh}, {0.555f, Thigh}, {0.445f, Shin}, {0.125f, Shin}, {0.06f, Foot}});
}

BoneWeights trousers(Vec3 point) {
    // The seam between the legs belongs to neither.
    const float seam = (1 - glm::smoothstep(0.0f, 0.06f, point.x)) * glm::smoothstep(0.77f, 0.82f, point.y);
    return sharing(leg(point), bone::Hips, seam);
}

BoneWeights foot(Vec3 point) {
    return sharing(only(bone::Foot), bone::Toes, glm::smoothstep(0.1f, 0.15f, point.z));
}

BoneWeights shirt(Vec3 point) {
    // Looseness grows from none at 1.24 to full at 0.92. The tiny term in the divisor avoids 0 / 0
    // on the body's axis.
    const float loose = 1 - glm::smoothstep(0.92f, 1.24f, point.y);
    const float sideways = loose * point.x * point.x / (point.x * point.x + 2 * point.z * point.z + 1e-6f);
    // The cloth's bones ride on the hips, so they may only take over weight that the hips had.
    const float onHips = 1 - glm::smoothstep(1.0f, 1.2f, point.y);
    // Below 1.2 the trunk gives at most two bones and no collar, so both hem bones still fit in
    // the four slots. At the hem with x equal to z, sideways is 1/3: the front first gets 2/3, the
    // side then takes 1/3 of everything, leaving about 4/9 front, 1/3 side and 2/9 hips.
    const BoneWeights weights =
        sharing(trunk(point), point.z > 0 ? bone::HemFront : bone::HemBack, (loose - sideways) * onHips);
    return sharing(weights, on(sideOf(point), bone::HemRight), sideways * onHips);
}

BoneWeights skirt(Vec3 point) {
    const float onLegs = 0.95f * (1 - glm::smoothstep(0.76f, 1.0f, point.y));
    const float right = onLegs * glm::smoothstep(-0.07f, 0.07f, point.x);
    // The left share is enlarged beforehand because giving the right its share shrinks it by 1 -
    // right. At the bottom middle onLegs is 0.95 and right 0.475: the left is given 0.905, which
    // shrinks to 0.475, and the hips keep 0.05. As right never exceeds 0.95, the divisor stays
    // above 0.
    return sharing(sharing(only(bone::Hips), bone::left(bone::Thigh), (onLegs - right) / (1 - right)),
                   bone::Thigh, right);
}

BoneWeights tresses(Vec3 point) {
    return along(point.y, {{1.68f, bone::Head}, {1.56f, bone::Tresses}, {1.38f, bone::TressTips}});
}

} // namespace rig
} // namespace art
