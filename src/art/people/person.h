#pragma once

#include "art/common/library.h"
#include "art/people/looks.h"
#include "engine/anim/animator.h"
#include "engine/anim/cloth.h"
#include "engine/base/refs.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class Armature;
}

namespace art {

/// Chooses a person's animation states, and so the parameters that the animator follows.
enum class Role {
    /// On foot: "Speed" (metres a second), "Grounded", "ExY", "LookX" with layer 2. With a kite: "PipAct".
    /// On the bicycle: "BkAct", "Pedala", "BkDir", "BkPeDir", layer 3, and "Crank": the degrees that the
    /// pedals have turned forward from where the right one is at the top. In the car: "Drive" 1, "Steer".
    Player,
    /// "PipAct"; "Act" 1 is knocked down.
    Rival,
    /// "StandBy", "Ocio", "PipAct", "Action", "CloneV", layer 1.
    Companion,
    /// "PipAct"; "Act" 1 is the challenge.
    Pro,
    /// Waits behind a counter and waves.
    Attendant,
    /// "Action", "CloneV", layer 1. The three kinds walk at 1.7, 1.6 and 1.3 metres a second.
    Strider,
    Stroller,
    Elder,
    /// Sits at the wheel of a car.
    Driver,
};

/// Objects that follow the bones. Each has world scale 1.
struct Sockets {
    /// Between the ears, facing +z. Scaling it scales the head.
    Object& head;
    Object& leftHand;
    Object& rightHand;
    /// Where the line leaves the right hand: [1] the fingertips, [2] the closed fist.
    Numbered<Object, 2> dedo;
    /// The middle of the reel in the left hand, with its axle along x: [0] while it spins, [1] at rest.
    Refs<Object, 2> carrMao;
    /// Under the heels, which are on the ground once in each stride.
    Object& leftFoot;
    Object& rightFoot;
};

/// A skinned, animated human, drawn in one call.
struct Person {
    /// Holds all the rest. It may be moved to another parent, such as a seat.
    Object& body;
    /// On `body`, so components added there hear `onVisible` and `onInvisible`.
    MeshRenderer& renderer;
    Animator& animator;
    /// Blinks and glances; "Top" 1 is a broad smile.
    Animator& face;
    /// The shirt's hem and long hair. It begins disabled.
    Cloth& cloth;
    Armature& armature;
    Sockets sockets;

    /// This person's own material for a part; only its colour counts.
    const MaterialRef& dye(Dye part) const { return renderer.palette[static_cast<std::size_t>(part)]; }
};

/// The person stands on the parent's origin facing +z, at their stature whatever the parent's scale.
Person addPerson(Object& parent, Library& library, const Looks& looks, Role role);

/// Gives a person's renderer another build, hair or clothes. The colours stay.
void dress(MeshRenderer& renderer, Library& library, const Figure& figure);

} // namespace art
