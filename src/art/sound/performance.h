#pragma once

#include "art/sound/arrangement.h"
#include "engine/audio/audio_clip.h"

namespace art::music {

/// Plays an arrangement in stereo on the sound font's instruments, and has faded out after `seconds`.
std::unique_ptr<engine::SampleStream> perform(const Arrangement& arrangement, float seconds);

} // namespace art::music
