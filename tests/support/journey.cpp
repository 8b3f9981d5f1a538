/*
 * Starts the whole game for a test, with a folder of its own when no store is given.
 */
#include "support/journey.h"

namespace {

// Built on the first call and then shared by all journeys of the program.
art::Library& sharedLibrary() {
    static art::Library library;
    return library;
}

} // namespace

Journey::Journey(const JourneyOptions& options)
    : Pilot({.app{.preferenceFolder = options.store.empty() ? path() : options.store,
                  .seed = options.seed,
                  .screenSize = options.screenSize,
                  .developmentRun = options.developmentRun},
             .framesPerSecond = options.framesPerSecond},
            sharedLibrary()) {}
