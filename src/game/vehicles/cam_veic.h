#pragma once

#include "game/vehicles/vehicle.h"

namespace game {

/// The vehicle camera. It follows from behind, or circles the vehicle while the look stick is used.
class CamVeic : public Behaviour {
public:
    /// What a vehicle carries for the camera.
    struct Mount {
        /// Stands upright at the vehicle's root. The camera hangs on it to circle, and takes its heading.
        Object& heading;
        Object& followPoint;
    };

    struct Links {
        /// What the base hangs on while it follows.
        Object& pack;
        Object& camB;     ///< The base, which yaws.
        Object& camT;     ///< The camera's place under it, which pitches.
        Object& colT;     ///< Turns a trigger round the camera.
        ui::Element& joy; ///< The look stick's handle.
        Mount bike, car;
        const Animator& anim;    ///< The rider's.
        const ui::Image& gasImg; ///< The fuel bar.
        ui::Element& ng;         ///< The spark at its end.
    };

    /// The object is the one that holds the camera's trigger.
    CamVeic(Object& object, Game& game, const Links& links);

    void fixedStep(float dt) override;
    void lateFrame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Swings the camera back behind the vehicle.
    void TrocaCam();

private:
    bool pulledIn() const { return camCol_ >= 0.1f; }
    /// Returns whether the pull-in has just ended.
    bool countPullIn(float dt);
    void circleBike(float dt);
    void bob(float dt);
    void circleCar(float dt);
    void follow(float dt);
    void followBike(float dt);
    void followCar(float dt);
    void showNeedle(float dt);
    void hideNeedle();
    /// Shakes the follow point under nitro.
    Sequence Tremular();

    Links links_;
    bool foco_ = true;    ///< It follows by itself.
    float defT_ = 0;      ///< Seconds since the stick was let go.
    float velo_ = 2;      ///< How quickly it follows the bicycle.
    float camCol_ = 0;    ///< Pull-in timer: from 0.2 at a touch, until it passes 1.
    float bobT_ = 0;      ///< Bob timer, 0..1.
    float quaX_ = 0;      ///< Pitch while following.
    float vecY_ = 0;      ///< Added height while following.
    Vec2 treme_{0, 2.6f}; ///< Where the shake wants the follow point.
};

} // namespace game
