#pragma once

#include "art/people/stance.h"

/// The clips that people play, apart from walking. Each call records its clip anew.
namespace art::moves {

// Standing about.

AnimClipRef idle();
/// With the weight on one leg and a hand on the hip.
AnimClipRef idleAtEase();
AnimClipRef armsFolded();
/// Shades the eyes and searches the sky.
AnimClipRef skyGaze();
/// Smooths the hair, and dances a little.
AnimClipRef preen();
AnimClipRef sitting();
AnimClipRef challenge();
AnimClipRef serving();

// To be added to other clips.

/// Into a turn: -1 is to the left and 1 to the right.
AnimClipRef lean(float way);
/// A light, upright carriage.
AnimClipRef poise();

// Mishaps.

AnimClipRef inAir();
/// Thrown on the back, and up again, in the 3.2 seconds that a knock-down lasts.
AnimClipRef knockedDown();
/// From lying on the back.
AnimClipRef getUp();

// Flying a kite, with the reel in the left hand and the line in the right.

AnimClipRef holdLine();
AnimClipRef reelIn();
AnimClipRef giveLine();
AnimClipRef pullLine();
AnimClipRef spinKite();
/// The two halves of a tug that steers.
AnimClipRef reachOut();
AnimClipRef tugBack();
/// Holds the line clear of the head, for walking.
AnimClipRef carryLine();

// Riding and driving. `steer` runs from -1, left, to 1.

/// One turn of the crank.
AnimClipRef pedal(float steer);
AnimClipRef footDown(float steer);
AnimClipRef paddleBack(float steer);
AnimClipRef walkBicycle(float steer);
AnimClipRef drive(float steer);

} // namespace art::moves
