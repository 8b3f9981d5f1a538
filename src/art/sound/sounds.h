#pragma once

#include "art/common/library.h"
#include "engine/audio/audio_clip.h"

#include <array>

namespace art {

/// Every sound effect. Those marked as loops join their own beginning without a seam.
struct Sounds {
    explicit Sounds(Library& library);

    /// Tap, confirm, back, toggle, open.
    std::array<ClipRef, 5> buttons;
    ClipRef coins, trade, bonus, pickUp, teleport, chest;

    /// Loops: the line hissing under a pull, and whipping while the kite is steered.
    ClipRef linePull, lineSteer;
    /// Loop: the reel's drum turning.
    ClipRef reelWhirr;
    ClipRef lineSnap, cutWon, cutLost, sparks, kiteCaught, paperTear, kiteCrash;

    std::array<ClipRef, 4> stepsOnEarth, stepsOnConcrete;
    ClipRef landing;
    /// A body being struck and dragged; about a second long.
    ClipRef bodyHit;
    std::array<ClipRef, 4> impacts;

    /// Loops. The engine is at its cruising note at pitch 1, and is played from 0.3 to 1.7.
    ClipRef engine, trafficEngine, bicycle, nitro;
    std::array<ClipRef, 2> crashes;
    std::array<ClipRef, 9> horns;
    ClipRef tyreSoft, tyreHard, tyreWater;

    /// Loop: wind, birds and far-off streets.
    ClipRef neighbourhood;
};

} // namespace art
