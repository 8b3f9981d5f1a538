#pragma once

#include "drive/pilot.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

struct JourneyOptions {
    /// The folder of the store. Give two journeys the same one, in turn, to close the game and start it
    /// again; without one, a journey has an empty store of its own.
    std::filesystem::path store;
    std::uint64_t seed = 1;
    engine::IVec2 screenSize{1280, 720};
    float framesPerSecond = 60;
    bool developmentRun = true;
};

/// The whole game under test, on the hardware screen. A control that is not on screen throws, and so fails
/// the test.
class Journey : private TemporaryFolder, public drive::Pilot {
public:
    explicit Journey(const JourneyOptions& options = {});
};
