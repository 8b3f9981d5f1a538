#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/vehicle.h"

namespace game {

/// The player's car: boarding, driving, nitro and crashes.
class Car : public Vehicle {
public:
    struct Wheels {
        /// The front wheels' steering pivots; the second copies the first.
        Object& leadPivot;
        Object& otherPivot;
        Refs<Object, 3> spinning;
    };

    struct Nitro {
        /// Shown while driving without nitro, and while a charge burns.
        Object& ready;
        Object& burning;
        /// Shown while it pushes the car.
        Object& flames;
        ui::Image& barGas;    ///< The fuel bar.
        ui::Text& quantNitro; ///< The stock.
        Color released, held;
    };

    struct Sounds {
        AudioSource& engine;
        AudioSource& crash;
        std::array<ClipRef, 2> crashClips;
    };

    struct Effects {
        Spawner crash, hit, debris;
    };

    struct Links {
        Parts parts;
        Object& chassi; ///< The bodywork, which tilts and rises.
        Wheels wheels;
        Collider& enterCol;
        /// Where the player gets out, and where a crash throws them.
        const Object& door;
        const Object& thrownTo;
        /// What cannot be got out through.
        ContactMask walls;
        MeshRenderer& vidro;  ///< The windscreen.
        MaterialRef texVidro; ///< Cracked glass.
        /// Controls that are there only on the ground.
        Object& groundControls;
        Object& leaveButton;
        Camera& camVeic;
        Nitro nitro;
        Sounds sounds;
        Effects fx;
    };

    Car(Object& object, Game& game, const Links& links);

    void start() override;
    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;
    void onCollisionEnter(const Collider& other) override;

    // The accelerator, brake and steering buttons.
    void AcelOn();
    void AcelOff();
    void BackOn();
    void BackOff();
    void RightOn();
    void RightOff();
    void LeftOn();
    void LeftOff();
    /// Lights a nitro charge.
    void NitroOn();
    /// Revs the engine.
    void GasEx();
    /// Gets in.
    void CarEntra();
    /// Gets out, after slowing down if need be.
    void CarSai();

private:
    bool driven() const { return state.movPlayer.movAct == PlayerMode::Car; }
    bool onGround() const { return chaoCheck_ < 0.8f; }
    void releaseButtons();

    void drive(float dt);
    void accelerate(float dt);
    void burnNitro(float dt);
    void brake(float dt);
    void coast(float dt);
    /// `side` is -1 for left and 1 for right.
    void steer(float side, float dt);
    void straighten(float dt);
    void tilt(float roll, float rate, float dt);
    void countAirTime(float dt);
    void followSpeed(float dt);
    void standEmpty(float dt);

    void hitScenery();
    void hitTrafficFront();
    void hitPerson();
    void showBlow() const;
    void throwOut();
    void silenceCrash();
    void freeTraffic();
    /// The player is out.
    void SaiuCar();
    Pose clearOfWalls(const Object& exit) const;

    /// Slows down for the player to get out.
    Sequence Diminuir();
    /// The sound of striking scenery.
    Sequence HitCena();
    /// Holds the car's course after it has run into somebody.
    Sequence Atropelo();
    /// After a collision with traffic.
    Sequence CrashOut();
    /// Rights the car, and sends it home if traffic keeps striking it.
    Sequence StabEuler();
    Sequence freeTrafficAtLast();

    Links links_;
    CarState& car_ = state.car;
    float chaoCheck_ = 0;    ///< Airborne timer: 0 on the ground, and counting from 0.2 off it.
    float rodaGiro_ = 0;     ///< Wheel spin in degrees a second.
    float xChassi_ = 0;      ///< The bodywork's pitch.
    float gas_ = 0;          ///< Fuel left of the burning charge, 0..1.
    int outHits_ = 0;        ///< Collisions with traffic in a row.
    bool atropelou_ = false; ///< It has just run into somebody.
    bool diminui_ = false;   ///< It is slowing down for the player to get out.
};

} // namespace game
