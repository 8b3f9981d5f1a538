#pragma once

#include "art/common/library.h"
#include "engine/anim/rag_doll.h"

namespace art {

/// A kit: the rag-doll of a person of the standard stature.
struct Limbs : RagDoll::Design {
    explicit Limbs(Library& library);
};

} // namespace art
