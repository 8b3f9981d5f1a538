#pragma once

#include "art/kites/designs.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// A kite is about a metre across, with its nose along +y and its face toward the flyer at -z. Its origin
/// is the knot of the bridle; the bridle itself is drawn as a part of the line.
namespace kite {
constexpr float SailDepth = 0.25f;
constexpr Vec3 Centre{0, 0, SailDepth};
/// Of a box round either model.
constexpr Vec3 Size{1, 1, 0.16f};
constexpr Vec3 UpperBridle{0, 0.095f, SailDepth};
constexpr Vec3 LowerBridle{0, -0.48f, SailDepth};
constexpr Vec3 TailPoint{0, -0.52f, SailDepth};
/// The blend shape that bends the wings back, on every mesh of a kite but the nose.
constexpr int FlexShape = 0;
} // namespace kite

/// A new material of tissue paper, whose texture is the design.
MaterialRef makeKitePaper(TextureRef design);

/// Draws a kite on `object`, in one call. It takes the outline of whichever design is on `paper`.
MeshRenderer& addKite(Object& object, Library& library, MaterialRef paper);

/// The two models that the editor reshapes. The diamond begins shown and the second model hidden.
struct ShapeableKites {
    Object& pipa;
    Object& raia;
    /// Shapes: 1, 2 upper spar up, down; 3 its length; 4 its bow; 5, 6 lower spar up, down; 7 its bow;
    /// 8 its length.
    MeshRenderer& pipaSkin;
    /// The diamond's spars: as `pipaSkin`, and 9 a longer nose.
    MeshRenderer& vPipaSkin;
    /// The paper of its nose: 1 longer.
    MeshRenderer& ePipaSkin;
    /// Shapes: 1, 2 wing tips up, down; 3 span; 4 rounded wings; 5 longer nose; 6 axe-head tail.
    MeshRenderer& raiaSkin;
    MeshRenderer& vRaiaSkin;
    /// The paper of both sails.
    MaterialRef matPip;
    /// The paper of the diamond's nose.
    MaterialRef matBic;
};

ShapeableKites addShapeableKites(Object& parent, Library& library);

} // namespace art
