#pragma once

#include "engine/render/bitmap.h"

namespace art {

using namespace engine;

/// The layout of a car's texture, which holds a drawing of it from each side. It is measured in metres.
namespace sheet {

constexpr float Size = 4.2f;

/// Where the car's origin is in each drawing.
constexpr Vec2 Side{2.1f, 1.55f};
constexpr Vec2 Top{2.1f, 1.7f};
constexpr Vec2 Front{0.95f, 3.75f};
constexpr Vec2 Back{2.75f, 3.75f};
constexpr Vec2 Hub{3.92f, 2.95f};
constexpr float HubRadius = 0.21f;
/// The top left corner of the number plate, which is drawn at twice its size.
constexpr Vec2 Plate{0.1f, 3.85f};
constexpr Vec2 PlateSize{0.92f, 0.28f};
/// Plain patches.
constexpr Vec2 White{3.0f, 4.0f};
constexpr Vec2 Paint{3.8f, 4.0f};

constexpr Vec2 fromSide(Vec3 point) {
    return {(Side.x + point.z) / Size, (Side.y - point.y) / Size};
}
/// The right half alone; the left is its mirror.
constexpr Vec2 fromAbove(Vec3 point) {
    return {(Top.x + point.z) / Size, (Top.y + point.x) / Size};
}
constexpr Vec2 fromEnd(Vec3 point) {
    const Vec2 origin = point.z > 0 ? Front : Back;
    return {(origin.x + point.x) / Size, (origin.y - point.y) / Size};
}

} // namespace sheet

/// The windows are nearly clear, so that a cut-out material opens them and an opaque one does not.
Bitmap paintCarLook(int look);
/// For the panes, in the same layout.
Bitmap paintCarGlass(bool cracked);

} // namespace art
