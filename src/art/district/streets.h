#pragma once

#include "art/district/site.h"

namespace art {

/// The streets with their markings, the pavements, and the ground inside each block.
void layStreets(Site& site);
/// Poles, wires and trees along the kerbs.
void lineStreets(Site& site);

} // namespace art
