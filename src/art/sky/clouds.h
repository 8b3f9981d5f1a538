#pragma once

#include "engine/render/bitmap.h"

namespace art {

/// Heaps of fair-weather cloud that repeat without a seam, in the form that `Sky::clouds` asks for.
engine::Bitmap paintClouds();

} // namespace art
