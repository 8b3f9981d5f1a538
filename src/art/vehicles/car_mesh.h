#pragma once

#include "engine/render/mesh.h"

namespace art {

/// The parts of a car's mesh that move apart.
enum class CarPart { Chassis, LeftWheel, RightWheel, RearAxle };

enum class CarDetail { Near, Middle, Far };

engine::MeshRef modelCar(CarDetail detail);
/// The cabin's shell again, just inside it.
engine::MeshRef modelCarGlass();
/// A soft dark patch on the ground.
engine::MeshRef modelCarShade();

} // namespace art
