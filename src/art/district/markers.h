#pragma once

#include "art/common/library.h"
#include "art/ui/icons.h"
#include "engine/render/mesh_renderer.h"

namespace art {

/// An icon on a coloured disc, a unit across, that faces -z and is not lit.
MeshRenderer& addBadge(Object& parent, Library& library, Icon icon, Color colour);
/// The arrow that stands for the player on the map; it points along +y, like a badge's top.
MeshRenderer& addMapArrow(Object& parent, Library& library);
/// A fan of light from the origin along +y.
MeshRenderer& addViewCone(Object& parent);
/// A glowing ring on the ground, where something happens to whoever steps in.
MeshRenderer& addGroundRing(Object& parent, float radius, Color colour);

} // namespace art
