/*
 * Builds an animation graph for the body of each role and one for the face. The constructor makes
 * a single Shared, whose clips and states the roles draw on, and passes it to a function for the
 * role or picks from it directly. The helpers supply the parts: conditions that test a parameter,
 * motions that blend clips along one, and a + that joins lists of states. Each layer's list ends
 * with a state that has no condition, the fallback when nothing before it applies, so the order
 * within a list carries meaning.
 */
#include "art/people/graphs.h"

#include "art/people/face.h"
#include "art/people/gait.h"
#include "art/people/moves.h"

namespace art {
namespace {

using States = std::vector<AnimState>;
using Condition = AnimState::Condition;

constexpr Manner Graceful{.track = 0.055f, .hipSway = 1.9f, .armSwing = 0.8f};
constexpr Manner Aged{.track = 0.1f, .hipSway = 0.7f, .armSwing = 0.5f, .stoop = 15};

Condition is(AnimName parameter, int value) {
    return [=](const Animator& animator) { return animator.getInt(parameter) == value; };
}

// Strict, as is below: a BkDir of exactly 0.1 is not yet a turn.
Condition above(AnimName parameter, float limit) {
    return [=](const Animator& animator) { return animator.getFloat(parameter) > limit; };
}

Condition below(AnimName parameter, float limit) {
    return [=](const Animator& animator) { return animator.getFloat(parameter) < limit; };
}

// The first list comes in by value and grows as a copy, so the lists held in a const Shared can be
// joined again for the next role.
States operator+(States first, const States& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

AnimGraph graphOf(std::vector<AnimLayer> layers) {
    return {0, bone::BodyCount, std::move(layers)};
}

/// A move to the left, straight on and to the right, along a parameter.
Motion steered(AnimName parameter, AnimClipRef (*move)(float)) {
    return {parameter, {{-1, move(-1)}, {0, move(0)}, {1, move(1)}}};
}

Motion cranked(Motion motion) {
    motion.woundBy = "Crank";
    return motion;
}

/// Gaits along a parameter, from pairs of its value and the speed over the ground that goes with it.
Motion gaits(AnimName parameter, const Manner& manner, float stature, std::initializer_list<Vec2> speeds) {
    std::vector<Motion::Point> points;
    // gait() reckons for a body of joint::Stature. Someone nine tenths as tall covers a tenth less
    // ground with the same clip, so 1.8 metres a second is asked of gait() as 2.0.
    for (const Vec2& pair : speeds)
        points.push_back({pair.x, gait(pair.y * joint::Stature / stature, manner)});
    return {parameter, std::move(points)};
}

/// What several roles have in common.
struct Shared {
    AnimClipRef idle = moves::idle();
    AnimClipRef atEase = moves::idleAtEase();
    AnimClipRef knockedDown = moves::knockedDown();
    Motion drive = steered("Steer", moves::drive);
    States kite{
        {"Segura", moves::holdLine(), is("PipAct", 1), 0.25f},
        {"Recolhe", moves::reelIn(), is("PipAct", 2)},
        {"Descarrega", moves::giveLine(), is("PipAct", 3)},
        {"Puxa", moves::pullLine(), is("PipAct", 4), 0.15f},
        {"Gira", moves::spinKite(), is("PipAct", 5)},
        {"Estica", moves::reachOut(), is("PipAct", 6), 0.15f},
        {"Toque", moves::tugBack(), is("PipAct", 7), 0.08f},
        {"Suspende", moves::carryLine(), is("PipAct", 8), 0.3f},
    };
    AnimLayer poise{.states = {{"Pose", moves::poise()}}, .weight = 0, .additive = true};

    AnimState fallWhen(AnimName parameter) const { return {"Queda", knockedDown, is(parameter, 1), 0.08f}; }
};

/// The arms entirely, and the trunk and head in part, so that they still sway with the walk.
std::vector<float> upperBody() {
    // Bones not named below keep 0, which leaves the hips and legs to the layer underneath. The
    // loop relies on the ids from Collar to FingerTips following one another.
    std::vector<float> mask(bone::BodyCount);
    mask[bone::Spine] = mask[bone::Chest] = 0.4f;
    mask[bone::Neck] = mask[bone::Head] = 0.7f;
    for (const Side side : BothSides)
        for (int id = bone::Collar; id <= bone::FingerTips; ++id) mask[on(side, bone::Id(id))] = 1;
    return mask;
}

// Pedalling has no condition and comes last, so it stands for every value of Pedala but 3, 4 and
// 5. Walking the bicycle steers by BkPeDir, the others by BkDir. The layer starts at weight 0 and
// shows only once that is raised.
AnimLayer playerBicycle() {
    return {.states = {{"Parou", cranked(steered("BkDir", moves::footDown)), is("Pedala", 3), 0.3f},
                       {"Tras", steered("BkDir", moves::paddleBack), is("Pedala", 4)},
                       {"Empurra", steered("BkPeDir", moves::walkBicycle), is("Pedala", 5)},
                       {"Pedala", cranked(steered("BkDir", moves::pedal))}},
            .weight = 0};
}

AnimGraph player(const Shared& shared) {
    constexpr float BackingSpeed = 1.6f;
    const Condition moving = above("Speed", 0.08f);
    const Condition backing = is("ExY", -1);
    const Motion walk = gaits("Speed", {}, joint::Stature,
                              {{0, 0}, {0.5f, 0.5f}, {1.4f, 1.4f}, {2.2f, 2.2f}, {3.3f, 3.3f}, {5.3f, 5.3f}});
    // The bicycle's layer covers the three states of riding, which only tell the camera of the turn.
    const States base{{"Dirige", shared.drive, is("Drive", 1), 0.01f},
                      {"BikeViraD", shared.idle, above("BkDir", 0.1f)},
                      {"BikeViraE", shared.idle, below("BkDir", -0.1f)},
                      {"Bike", shared.idle, above("BkAct", 0)},
                      {"InAir", moves::inAir(), is("Grounded", 0)},
                      {"AndaTras", gait(-BackingSpeed), backing},
                      {"Anda", walk, moving, 0.12f}};
    // Exactly when neither Anda nor AndaTras applies. The masked layer then rests in a state
    // without a clip, and the base plays the kite moves with the whole body. On the move the base
    // is taken up by the legs, and the masked layer adds the same kite moves from the waist up.
    const Condition standing = [=](const Animator& animator) {
        return !moving(animator) && !backing(animator);
    };
    const Motion lean{"LookX", {{-20, moves::lean(-1)}, {20, moves::lean(1)}}};
    return graphOf({{.states = base + shared.kite + States{{"Parado", shared.idle, {}, 0.25f}}},
                    {.states = States{{"Parado", {}, standing}} + shared.kite + States{{"Solto", {}}},
                     .mask = upperBody()},
                    {.states = {{"Inclina", lean}}, .weight = 0, .additive = true},
                    playerBicycle()});
}

AnimGraph companion(const Shared& shared) {
    const Motion walk = gaits("CloneV", Graceful, cast::companion().stature,
                              {{0, 0}, {0.1f, 0.2f}, {0.35f, 1.3f}, {0.6f, 2.4f}, {0.72f, 3.3f}, {1, 6.2f}});
    // Falling and sitting go before the kite moves and walking after them; in the player's list
    // the walk comes before the kite.
    const States first{shared.fallWhen("Action"), {"Sentada", moves::sitting(), is("StandBy", 1), 0.45f}};
    // Of the two Ocio states the higher limit has to come first: 16 exceeds both limits, so
    // Vaidosa would never get its turn behind Olha. A value of 10 passes only the lower one.
    const States last{{"Anda", walk, above("CloneV", 0.04f)},
                      {"Vaidosa", moves::preen(), above("Ocio", 14.5f), 0.5f},
                      {"Olha", moves::skyGaze(), above("Ocio", 4.5f), 0.5f},
                      {"Parada", shared.atEase, {}, 0.4f}};
    return graphOf({{first + shared.kite + last}, shared.poise});
}

AnimGraph pedestrian(const Shared& shared, int kind, float speed, const Manner& manner) {
    // CloneV at 0.5 stands for the full speed, so 0.25 mixes stepping on the spot and walking in
    // equal parts.
    const Motion walk = gaits("CloneV", manner, cast::pedestrian(kind, 0).stature, {{0, 0}, {0.5f, speed}});
    return graphOf(
        {{{shared.fallWhen("Action"), {"Anda", walk, above("CloneV", 0.04f)}, {"Parado", shared.idle}}},
         shared.poise});
}

} // namespace

PersonGraphs::PersonGraphs(Library&)
    : face{bone::Lids,
           bone::FaceCount,
           {{{{"Sorri", expression(1), is("Top", 1), 0.4f}, {"Calmo", expression(0), {}, 0.4f}}}}} {
    const Shared shared;
    // The same value of Act differs by role: 1 makes the Pro challenge, but makes the Rival fall.
    const States challenging{{"Desafia", moves::challenge(), is("Act", 1), 0.35f},
                             {"Parado", moves::armsFolded(), {}, 0.4f}};
    body = {
        {Role::Player, player(shared)},
        {Role::Rival, graphOf({{States{shared.fallWhen("Act")} + shared.kite +
                                States{{"Olha", moves::skyGaze(), {}, 0.5f}}}})},
        {Role::Companion, companion(shared)},
        {Role::Pro, graphOf({{shared.kite + challenging}})},
        {Role::Attendant, graphOf({{{{"Atende", moves::serving()}}}})},
        {Role::Strider, pedestrian(shared, 1, 1.7f, {})},
        {Role::Stroller, pedestrian(shared, 2, 1.6f, Graceful)},
        {Role::Elder, pedestrian(shared, 3, 1.3f, Aged)},
        {Role::Driver, graphOf({{{{"Dirige", shared.drive}}}})},
    };
}

} // namespace art
