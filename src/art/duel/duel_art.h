#pragma once

#include "art/common/library.h"
#include "engine/scene/object.h"

#include <array>

namespace art {

/// The pictures of the duel's and the companion's screens.
struct DuelArt {
    explicit DuelArt(Library& library);

    /// A ring of dashes, to be turned round a button.
    TextureRef dashedRing;
    /// A soft dark band, to lie behind a title.
    TextureRef band;
    /// A speech bubble with none to three dots in it.
    std::array<TextureRef, 4> bubbles;
};

/// The duel's circle, painted on the ground round the parent's origin, with a low wall of light.
void addDuelCircle(Object& parent, Library& library, float radius);

/// A small kite-shaped gem that bobs and turns on its object, to mark somebody who can be spoken to.
void addBadge(Object& object, Color color);

/// An arrow that floats over the ground `reach` metres along the object's z.
void addGuideArrow(Object& object, Color color, float reach);

} // namespace art
