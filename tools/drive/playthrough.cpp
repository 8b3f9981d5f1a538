/*
 * Starts a game with a store folder and art of its own choosing where the options give none.
 */
#include "drive/playthrough.h"

namespace drive {
namespace {

art::Library& sharedLibrary() {
    static art::Library library;
    return library;
}

} // namespace

// TemporaryFolder comes first among the bases, so path() is ready for Pilot.
Playthrough::Playthrough(const PlaythroughOptions& options)
    : Pilot({.app{.preferenceFolder = options.store.empty() ? path() : options.store,
                  .seed = options.seed,
                  .screenSize = options.screenSize,
                  .developmentRun = options.developmentRun},
             .framesPerSecond = options.framesPerSecond},
            options.library ? *options.library : sharedLibrary()) {}

} // namespace drive
