#pragma once

#include "art/people/sculptor.h"
#include "engine/anim/clip.h"

namespace art {

/// Draws the eyes, brows and mouth on the front of a head.
void addFace(Sculptor& sculptor, Sculptor::Patch head, const Figure& figure);

/// Blinks and glances for the face's bones, with a smile from easy (0) to broad (1).
AnimClipRef expression(float smile);

} // namespace art
