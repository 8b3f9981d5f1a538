#pragma once

#include "drive/pilot.h"
#include "drive/temporary_folder.h"

namespace drive {

struct PlaythroughOptions {
    /// The folder of the store. Give two playthroughs the same one, in turn, to close the game and start
    /// it again; without one, each has an empty store of its own.
    std::filesystem::path store;
    std::uint64_t seed = 1;
    IVec2 screenSize{1280, 720};
    float framesPerSecond = 60;
    bool developmentRun = true;
    /// Without one, all playthroughs in a process share their art, and make it when it is first needed.
    art::Library* library = nullptr;
};

/// A pilot with a game of its own, on the hardware screen.
class Playthrough : private TemporaryFolder, public Pilot {
public:
    explicit Playthrough(const PlaythroughOptions& options = {});
};

} // namespace drive
