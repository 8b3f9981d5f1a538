#pragma once

#include "art/common/library.h"
#include "art/people/looks.h"
#include "engine/base/refs.h"
#include "engine/render/mesh.h"

namespace art {

/// A kit: the fitting room and the pictures on its buttons.
struct WardrobeArt {
    explicit WardrobeArt(Library& library);

    /// A picture of each part of a person that can be changed.
    EnumArray<Dye, TextureRef> icons;
    /// An eye without its iris, to be laid over a colour.
    TextureRef eye;

    /// In metres, round a person who stands on the origin and is seen from +z. The backdrop takes `mural`,
    /// unlit; the stage is coloured by its vertices.
    MeshRef backdrop, stage;
    TextureRef mural;
};

} // namespace art
