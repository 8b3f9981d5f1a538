#pragma once

#include "engine/anim/armature.h"

namespace engine {

/// Lets the loose parts of a skinned mesh swing and flutter. Each hangs on a bone of its own, which is
/// sprung to its animated place. Disabled, they hang as they were modelled.
class Cloth : public Component {
public:
    struct Flap {
        int bone;
        /// The body lies the other way, and stops the flap. In the bone's frame.
        Vec3 outward;
        /// How far it can get from its place, in metres.
        float slack;
    };

    Cloth(Object& object, Armature& armature, std::span<const Flap> flaps);

    /// A steady push in the world's frame, in metres a second squared.
    Vec3 externalAcceleration{};

    void animate(float dt) override;
    void onActiveChanged(bool active) override;

private:
    struct Swing {
        Flap flap;
        /// All in the world's frame.
        Vec3 anchor{};
        Vec3 anchorVelocity{};
        Vec3 offset{};
        Vec3 velocity{};
    };

    Vec3 anchorOf(const Flap& flap) const;
    void push(Swing& swing, float dt) const;
    static void restrain(Swing& swing, Vec3 outward);

    Armature& armature_;
    std::vector<Swing> swings_;
};

} // namespace engine
