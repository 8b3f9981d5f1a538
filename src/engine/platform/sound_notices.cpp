#include "engine/platform/sound_notices.h"

#include <SDL.h>

namespace engine {
namespace {

void ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
            const char* /*format*/, ...) {}

} // namespace

void muteSoundNotices() {
    SDL_setenv("ALSOFT_LOGLEVEL", "0", 0);

    // OpenAL loads ALSA only where it finds it, and so does this. It stays loaded, to keep the handler.
    void* alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignore))>(setHandler)(ignore);
}

} // namespace engine
