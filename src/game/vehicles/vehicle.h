#pragma once

#include "engine/anim/animator.h"
#include "engine/base/refs.h"
#include "engine/control/free_look.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The four buttons that the bicycle and the car share.
enum class DriveButton { Acel, Back, Right, Left, Count };

/// A hold button keeps its state in its scale, where the keys read it too.
inline void setHeld(Object& button, bool held) {
    button.setLocalScale(held ? Vec3(0.9f, 0.9f, 0) : Vec3(1, 1, 0));
}

inline bool isHeld(const Object& button) {
    return button.localScale().x != 1;
}

struct DriveButtons {
    Refs<Object, 4> btn;
    Refs<ui::Image, 4> img;

    Object& operator[](DriveButton button) const { return btn[static_cast<int>(button)]; }
};

/// The player's animation layer for the bicycle.
constexpr int RidingLayer = 3;

/// Where the player's car waits when nobody needs it.
inline Pose carHome() {
    return {{200, 10, 78}, euler(0, -45, 0)};
}

/// Puts a vehicle somewhere at once.
inline void put(Object& vehicle, const Pose& pose) {
    vehicle.setPose(pose);
    vehicle.snap();
}

/// The player, as a vehicle handles them.
struct Rider {
    Object& euT;  ///< The root.
    Object& body; ///< What is seen; it hangs on `stand`, or on a vehicle's seat.
    Object& stand;
    Component& cctr; ///< The capsule.
    Component& tpc;  ///< What walks it.
    Animator& euAnim;
    FreeLook& fLook;
};

/// What the bicycle and the car have in common. The object is the vehicle's root, on the ground.
class Vehicle : public Behaviour {
public:
    struct Parts {
        Rider rider;
        DriveButtons buttons;
        /// What the shared buttons show for this vehicle.
        std::array<TextureRef, 4> sprites;
        RigidBody& rb;
        Object& seat;
        /// Carries the tyres' triggers, whose contacts the vehicle itself must not hear.
        Object& trigEx;
        /// Spins while in use, dipping a trigger into the ground and ahead once a turn.
        Object& crashCol;
        /// Where blows are shown.
        const Object& nose;
        /// Turns while the vehicle waits for the player.
        Object& marker;
    };

    /// Steered by its wheels, and turned aside by what it grazes.
    static constexpr Constraints Rolling{.rotation{true, false, true}};
    /// Moves, but nothing can turn it.
    static constexpr Constraints Steady{.rotation{true, true, true}};

    void frame(float dt) override;

protected:
    Vehicle(Object& object, Game& game, std::string label, VehicleState& own, const Parts& parts);

    /// Whether the shared buttons show this vehicle's pictures.
    bool ownsButtons() const;
    void takeButtons();
    /// Notes a shared button's state on it; false, and nothing done, if it is the other vehicle's.
    bool mark(DriveButton button, bool held);

    /// Takes the player in, if they are on foot and in control.
    bool board(PlayerMode mode);
    /// Hands the body back to the player's root.
    void unseat();
    void freePlayer();
    /// Holds the player at the seat and keeps the feelers going.
    void carry(float dt);

    /// Moves the body at a velocity in its own frame, for one step.
    void moveCharacter(Vec3 direction, float dt);
    void turn();
    /// Comes upright.
    void level(float dt);
    /// Lets speed and turn die away while nobody is aboard.
    void idle(float dt);
    /// Brings the last of the speed to rest. Returns whether it applied.
    bool rollToStop(float dt);
    void easeSpeed(float target, float rate, float dt);

    Parts parts_;
    const Rider& rider_ = parts_.rider;
    VehicleState& own_;
    /// Degrees of yaw in each step; negative turns left.
    float rot_ = 0;
    Vec3 movement_{};

private:
    /// Seats the body a moment after boarding.
    Sequence PosEntra(PlayerMode mode);
};

} // namespace game
