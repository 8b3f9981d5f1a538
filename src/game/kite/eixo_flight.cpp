#include "game/kite/eixo.h"

#include <cmath>

namespace game {
namespace {

/// Metres a second.
constexpr float WindingSpeed = 4;
constexpr float PullSpeed = 4;
constexpr float SteerSpeed = 2;
constexpr float SpinSpeed = 1;

/// Below this length the kite is in the hand, and its trigger grows until the inventory feels it.
constexpr float AllIn = 0.5f;
constexpr Vec3 StowedBox{1, 1, 1.2f};

/// Degrees a second.
struct Steering {
    float pitch, yaw;
};
constexpr std::array<Steering, BandCount> SteeringRates{
    {{-3.6f, 8}, {-3.4f, 5}, {-2.8f, 2.5f}, {-2.1f, 1.8f}, {-1.9f, 1.2f}}};
constexpr std::array<float, BandCount> SpinRoll{320, 330, 340, 350, 360};

/// Of the stick's throw of 100.
constexpr float DeadZone = 25;
/// The roll that points the nose where the stick does; rows from down to up, columns from left to right.
constexpr float NoseRolls[3][3]{{135, 180, 225}, {90, 0, 270}, {45, 0, 315}};

constexpr int sideOf(float deflection) {
    return deflection > DeadZone ? 1 : deflection < -DeadZone ? -1 : 0;
}

/// Whether a roll is less than `margin` away from upright.
constexpr bool upright(float roll, float margin) {
    return roll < margin || roll > 360 - margin;
}

} // namespace

void Eixo::fly(float dt) {
    clearTangle();
    axis_.readAngles();
    axis_.followWind(state.menu.vento, dt);
    measure();
    eixo_.lastAct = eixo_.puxa || eixo_.desb ? LastAct::Working : LastAct::Idle;
    showFlight(dt);

    state.pipa.hit ? rebound(dt) : work(dt);
    if (estab_) drift(dt);
    tintStick(dt);

    const bool walking = links_.cctr.minMoveDistance == 0;
    if (walking || state.menu.movOff == ControlLock::Locked) letGo();
}

void Eixo::work(float dt) {
    classify(dt);
    wind(dt);
    if (!eixo_.puxa && !posPuxa_ && !eixo_.vai && !eixo_.vem && !eixo_.desb) {
        estab_ = true;
        hands_.show(eixo_.susp ? ArmAct::Carry : ArmAct::Hold);
    }
    if (eixo_.puxa) pull(dt);
    if (posPuxa_) spin(dt);
    if (!posPuxa_) tempPp_ = 0;
    eixo_.desb && !eixo_.puxa && !eixo_.vem ? steer(dt) : sendStickHome(dt);

    const bool overhead = between(axis_.rotX(), 260, 290);
    if (overhead && !eixo_.desb) axis_.turnToward({0, axis_.ventY(), 0}, 0.02f, dt);
}

void Eixo::classify(float dt) {
    if (eixo_.dist < AllIn) {
        stow(dt);
    } else if (std::fmod(eixo_.dist, BandWidth) != 0 || eixo_.dist > 4 * BandWidth) {
        // On the very edge of two bands, the line stays in the one it was in.
        eixo_.distInt = bandOf(eixo_.dist);
    }
}

void Eixo::stow(float dt) {
    eixo_.distInt = 0;
    eixo_.vem = false;
    links_.box.setSize(approach(links_.box.size(), StowedBox, 4, dt));
}

void Eixo::wind(float dt) {
    const bool giving = eixo_.vai && eixo_.dist < LongestLine;
    if (giving) {
        axis_.pay(WindingSpeed * dt);
        hands_.giveLine(dt);
    }
    if (eixo_.vem) reelIn(dt);
    if (giving || eixo_.vem) {
        posPuxa_ = false;
        estab_ = true;
    }
}

void Eixo::reelIn(float dt) {
    axis_.pay(-WindingSpeed * dt);
    hands_.reelIn(dt);
}

void Eixo::pull(float dt) {
    posPuxa_ = estab_ = false;
    axis_.pay(-PullSpeed * dt);
    axis_.pull(eixo_.distInt, dt);
    hands_.show(ArmAct::Pull);
    sound(links_.sound.pull, 1.1f, 0.5f, 1, dt);
}

void Eixo::spin(float dt) {
    estab_ = false;
    tempPp_ += dt;
    giveWithinReach(SpinSpeed * dt);
    axis_.spin(eixo_.distInt, inBand(SpinRoll, eixo_.distInt), dt);
    hands_.show(ArmAct::Spin);
    if (tempPp_ > 2 && upright(axis_.rotZ(), 45)) posPuxa_ = false;
}

void Eixo::steer(float dt) {
    posPuxa_ = estab_ = false;
    offDesb_ = 0;
    sound(links_.sound.steer, 1.25f, 0.8f, 2, dt);
    giveWithinReach(SteerSpeed * dt);
    const float side = hands_.pulse(dt);
    pointNose(links_.sticks.joyDesb.position(), dt);

    const Steering& rates = inBand(SteeringRates, eixo_.distInt);
    const bool diving = !upright(axis_.rotZ(), 90);
    axis_.tug(rates.pitch * (diving ? 2 : 1), rates.yaw * side, dt);
}

void Eixo::pointNose(Vec2 stick, float dt) {
    const int x = sideOf(stick.x);
    const int y = sideOf(stick.y);
    if (x != 0 || y != 0)
        axis_.rollToward(NoseRolls[y + 1][x + 1], 2.8f, dt);
    else if (between(axis_.rotZ(), 90, 270))
        axis_.rollToward(180, 0.8f, dt);
    else
        axis_.rollToward(0, 0.4f, dt);
}

void Eixo::rebound(float dt) {
    // Line given now would only drive the kite on into what it struck; but a kite that is reeled in comes
    // home and is put away whatever it leans on, so a reel-in that is held goes on through every blow.
    eixo_.vai = posPuxa_ = false;
    if (eixo_.dist < AllIn)
        stow(dt);
    else if (eixo_.vem)
        reelIn(dt);
    axis_.rollToward(0, 8, dt);
    axis_.turnToward({340, axis_.ventY(), 0}, 0.4f, dt);
}

void Eixo::drift(float dt) {
    axis_.coast(dt);
    if (upright(axis_.rotZ(), 15))
        axis_.turnToward({325, axis_.ventY(), state.menu.rand180g}, 0.04f, dt);
    else
        axis_.rollToward(0, 0.4f, dt);
    const bool low = between(axis_.rotX(), 340, 360);
    axis_.turnToward({325, axis_.ventY(), 0}, low ? 0.08f : 0.04f, dt);
}

void Eixo::giveWithinReach(float metres) {
    if (eixo_.dist < LongestLine) axis_.pay(metres);
}

} // namespace game
