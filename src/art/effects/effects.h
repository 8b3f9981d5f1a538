#pragma once

#include "art/common/library.h"
#include "engine/render/particle_renderer.h"

namespace art {

/// What a one-off effect looks like.
struct EffectLook {
    std::span<const Burst> bursts;
    /// Farther from the camera than this many metres, it grows so as to stay easy to see.
    float growsBeyond = std::numeric_limits<float>::infinity();
};

namespace effect {
/// Two lines rubbing, and one of them parting.
extern const EffectLook Sparks, CutSparks;
/// A friendly twinkle.
extern const EffectLook Glint;
extern const EffectLook PaperBurst, Dust, Splash, Coins, Confetti, Teleport;
/// Something striking a person, a vehicle striking a wall, and a loose part striking the ground.
extern const EffectLook Hit, Crash, Debris;
} // namespace effect

/// The one strip of pictures that all particles share, so that they make a single draw.
struct ParticlePictures {
    enum Cell { Glow, Spark, Star, Puff, Scrap, Coin, Drop, Ring };

    explicit ParticlePictures(Library& library);

    TextureRef strip;
};

} // namespace art
