/*
 * Turns seconds into a rounded number of whole frames, ending the keyboard's frame after each.
 */
#include "support/bench.h"

void Bench::run(float seconds, float frameSeconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        scene.runFrame(frameSeconds);
        game.keyboard.endFrame();
    }
}
