/*
 * Opens an SDL window with an OpenGL ES context and turns SDL's events into the engine's own. The
 * constructor sets hints, starts video, sets the context's attributes and only then creates window
 * and context, because each step reads what the earlier ones set. Polling drains SDL's queue until
 * an event translates. Mouse and fingers both become pointer events in pixels, counted from the
 * bottom left.
 */
#include "engine/platform/window.h"

#include "engine/platform/files.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Pointer = PointerEvent::Kind;
constexpr std::int64_t MouseId = -1;

// A constructor that throws never reaches the destructor, so SDL is shut down here. The message is
// built before the call, while SDL's error text is still there to be read.
[[noreturn]] void fail(const std::string& line) {
    SDL_Quit();
    throw SetupError(line);
}

/// `place` is in 0..1 from the top left.
PointerEvent pointerAt(Pointer kind, std::int64_t id, Vec2 place, IVec2 pixels) {
    // Flips y: (0.25, 0.25) in a picture of 800 by 400 pixels becomes (200, 300).
    return {kind, id, Vec2(place.x, 1 - place.y) * Vec2(pixels)};
}

std::optional<InputEvent> fromKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    // Both keys are passed on as text because SDL's text events do not carry them. Key repeats
    // count as presses too, so holding backspace goes on deleting.
    if (down && key == SDLK_BACKSPACE) return TextEvent{"\b"};
    if (down && key == SDLK_RETURN) return TextEvent{"\n"};
    if (key == SDLK_SPACE) return KeyEvent{' ', down};
    // SDL's letter codes are those of the small letters in alphabetical order, so SDLK_c gives 'A'
    // + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return KeyEvent{static_cast<char>('A' + key - SDLK_a), down};
    return std::nullopt;
}

// SDL reports fingers in 0..1 but the mouse in window points, which can be larger than pixels.
// Dividing by `points` brings both to 0..1: 400 of 800 points is 0.5 at any pixel density.
std::optional<InputEvent> translate(const SDL_Event& event, Vec2 points, IVec2 pixels) {
    const auto finger = [&](Pointer kind) {
        return pointerAt(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y}, pixels);
    };
    const auto button = [&](Pointer kind) -> std::optional<InputEvent> {
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return pointerAt(kind, MouseId, Vec2(event.button.x, event.button.y) / points, pixels);
    };
    switch (event.type) {
    case SDL_FINGERDOWN: return finger(Pointer::Down);
    case SDL_FINGERMOTION: return finger(Pointer::Move);
    case SDL_FINGERUP: return finger(Pointer::Up);
    case SDL_MOUSEBUTTONDOWN: return button(Pointer::Down);
    case SDL_MOUSEBUTTONUP: return button(Pointer::Up);
    case SDL_MOUSEMOTION:
        return pointerAt(Pointer::Move, MouseId, Vec2(event.motion.x, event.motion.y) / points, pixels);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return fromKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_APP_WILLENTERBACKGROUND: return InterruptEvent{};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_RESIZED)
            return InterruptEvent{};
        return std::nullopt;
    case SDL_QUIT: return QuitEvent{};
    default: return std::nullopt;
    }
}

} // namespace

// The driver check refuses a mismatch either way: a window for the screen on the "offscreen"
// driver, or an off-screen one on any other.
Window::Window(const char* title, IVec2 size, Kind kind) {
    const bool onScreen = kind == Kind::OnScreen;
    if (!onScreen) {
        // The override priority beats a driver named in the environment, which a plain hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would also make mouse events out of touches, and one tap would arrive twice:
    // under the finger's id and under `MouseId`.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Without a display, SDL falls back to drawing off screen, where nobody could play.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        onScreen == (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"))
        fail("Cannot reach a display: start Tarvolo on a desktop, or run \"make tour\" for screenshots.");

    // Attributes affect only windows and contexts created after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // The 3D view has a target of its own.
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window leaves the context null as well, so one check covers both failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        fail(fmt::format("Cannot get an OpenGL ES 3.0 context ({}): update the graphics driver, or install "
                         "libgl1-mesa-dri.",
                         SDL_GetError()));
    if (onScreen) {
        SDL_SetWindowMinimumSize(window_, 480, 320);
        SDL_GL_SetSwapInterval(1);
    }
    // SDL starts with text input switched on where there is no on-screen keyboard.
    SDL_StopTextInput();
}

Window::~Window() {
    // The context goes before its window, and both before SDL itself.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

IVec2 Window::size() const {
    IVec2 pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // At least one pixel each way, so that dividing by the size stays defined.
    return glm::max(pixels, IVec2(1));
}

// Events that translate to nothing are skipped, so an empty result means that the queue has run
// dry.
std::optional<InputEvent> Window::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        IVec2 points;
        SDL_GetWindowSize(window_, &points.x, &points.y);
        if (auto translated = translate(event, Vec2(points), size())) return translated;
    }
    return std::nullopt;
}

void Window::setTyping(bool typing) {
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace engine
