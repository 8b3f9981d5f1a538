#pragma once

#include "art/common/library.h"
#include "engine/audio/audio_clip.h"

#include <array>

namespace art {

/// All the music. A tune is synthesised while it plays, so none is held in memory.
struct Tunes {
    explicit Tunes(Library& library);

    std::array<ClipRef, 5> title;
    /// The second half is the calmer one, for the square.
    std::array<ClipRef, 14> areas;
    std::array<ClipRef, 6> duels;
    ClipRef victory, defeat;
};

} // namespace art
