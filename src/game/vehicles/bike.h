#pragma once

#include "engine/audio/audio_source.h"
#include "game/vehicles/vehicle.h"

namespace game {

/// The player's bicycle: mounting, riding, wheelies and falls.
class Bike : public Vehicle {
public:
    struct Effects {
        Spawner hit, crash, debris;
    };

    struct Links {
        /// Its seat is shifted along its parent.
        Parts parts;
        /// Keeps walkers out of the parked bicycle.
        Collider& colBk;
        Object& rearWheel;
        Object& frontWheel;
        Object& wheeliePivot;
        Object& celin;       ///< The saddle.
        const Object& pePos; ///< The crank, which turns about its z.
        Animator& pdvAnim;   ///< The pedals.
        Animator& guiAnim;   ///< The handlebar.
        Object& wheelieButton;
        AudioSource& aud;
        Effects fx;
    };

    Bike(Object& object, Game& game, const Links& links);

    void start() override;
    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    // The pedal, back and steering buttons.
    void AcelOn();
    void AcelOff();
    void BackOn();
    void BackOff();
    void RightOn();
    void RightOff();
    void LeftOn();
    void LeftOff();
    // The wheelie button.
    void GrauOn();
    void GrauOff();
    /// Mounts.
    void BikeEntra();
    /// Dismounts.
    void BikeSai();

private:
    /// The values of the rider's "BkAct".
    enum class Posture { Off, Riding, Walking };
    /// The values of the rider's "Pedala".
    enum class Legs { Off, Rolling, Pedalling, Stopped, Backing, Walking };

    bool ridden() const { return state.movPlayer.movAct == PlayerMode::Bike; }
    bool onGround() const { return bike_.chaoCheck < 1; }
    void releaseButtons();
    void setPosture(Posture posture);
    void setLegs(Legs legs);

    void pause();
    void ride(float dt);
    void pedal(float dt);
    void sway(float dt);
    void coast(float dt);
    void back(float dt);
    /// `side` is -1 for left and 1 for right.
    void steer(float side, float dt);
    void straighten(float dt);
    void wheelie(float dt);
    void guardAgainstTipping(float dt);
    void walk(float dt);
    void stand(float dt);
    void spinWheels(float dt);
    void rollToward(float angle, float rate, float dt);
    /// Rolls, unless the rider has a foot down.
    void lean(float angle, float dt);
    void fadeSound(float rate, float dt);
    void hushSound(float dt);
    void easeSoundReach(float metres, float dt);

    /// Ends a wheelie, and throws a rider who came too fast.
    void strike();

    Links links_;
    BikeState& bike_ = state.bike;
    float angGrau_ = 45; ///< The wheelie's pitch in degrees.
    float angRandT_ = 0; ///< Seconds since that was drawn.
};

} // namespace game
