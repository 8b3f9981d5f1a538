#pragma once

#include "engine/input/events.h"

#include <optional>

struct SDL_Window;

namespace engine {

/// The screen, with a current OpenGL ES 3.0 context, and the source of all input.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Throws `SetupError` where no such window can be had.
    Window(const char* title, IVec2 size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// In pixels.
    IVec2 size() const;
    /// The next event that is waiting, if any.
    std::optional<InputEvent> poll();
    /// Whether typed text is wanted; on a phone this raises the keyboard.
    void setTyping(bool typing);
    /// Shows what was drawn.
    void present();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
