#pragma once

#include "art/common/library.h"
#include "engine/scene/object.h"

namespace art {

/// A ring of green hills with houses on their slopes, to be seen from about 14 m above `object`.
void addTitleHorizon(Object& object, Library& library);

} // namespace art
