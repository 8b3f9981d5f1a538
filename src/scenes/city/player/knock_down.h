#pragma once

#include "scenes/city/city.h"

namespace scenes {

/// The player's rag-doll, and the knock-down that uses it.
void buildKnockDown(const City& city, Object& respawnTrigger);

} // namespace scenes
