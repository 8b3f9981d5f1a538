#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/vehicles/vehicle.h"

namespace game {

/// The parked cars of each area, taking one over, and the vehicles' return after a knock-down. It sits on
/// the player's sensor, and must be made before whatever records the area there.
class Respveic : public Behaviour {
public:
    static constexpr int ParkedCount = 6;
    static constexpr int SpotCount = 11;

    /// A car, whose look is the texture of its material.
    struct Shell {
        Object* object;
        MaterialRef look;
    };

    struct Links {
        /// The one that the player drives.
        Shell car;
        /// The copy that is left where it stood.
        Shell carClone;
        /// Parked car k is at k - 1.
        std::array<Shell, ParkedCount> parked;
        std::array<Pose, SpotCount> crp; ///< The parking spots; spot k is at k - 1.
        Object& bike;
        std::array<Pose, AreaCount + 1> mybkResp; ///< The bicycle's place, by area.
        Object& respTrig;                         ///< Is put on the player at a respawn.
        const Component& carMono;                 ///< Enabled while the player is near the car.
        MeshRenderer& vidro;                      ///< The windscreen.
        MaterialRef texVidro;                     ///< Whole glass.
        Collider& cloneSolid;
        Object& cloneEnter;
        Object& carEnter;
    };

    Respveic(Object& object, Game& game, const Links& links);

    void start() override;
    void onTriggerEnter(const Collider& other) override;

    /// Parks the cars of area 1, 2 or 3.
    void RespA(int area);
    /// Takes all the parked cars away.
    void Remove9Carros();
    /// Takes the copy away, and sends the car home unless the player is near it; but while the copy is the
    /// player's own car, leaves both where they are until the player walks back into it.
    void HideClone();

private:
    bool taken(const Pose& spot) const;
    /// Whether the player has that parked car out: the car they drive, or its copy, wears its look.
    bool out(const Shell& parked) const;
    /// Whether the player has left their own car for a parked one, and its copy stands where they left it.
    bool ownCarWaits() const;
    /// Parks the car whose look the player's car wears, if it is a parked one, where the player left it.
    void leaveBorrowed();
    void respawn();
    /// Takes over a parked car.
    Sequence PosEnterCar(const Shell& parked);
    /// Swaps the car and its copy.
    Sequence TrocaClone();
    /// Clears up after a respawn.
    Sequence PosResp();

    Links links_;
    /// What the player's car looks like at first.
    const TextureRef ownLook_;
    /// A second swap on top of a running one would lose a look.
    bool swapping_ = false;
};

} // namespace game
