#pragma once

#include "engine/math/math.h"

#include <string>
#include <variant>

namespace engine {

/// A finger; the mouse is one more.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    std::int64_t id;
    /// Screen pixels from the bottom left.
    Vec2 position;
};

struct KeyEvent {
    /// As `Keyboard` names it.
    char key;
    bool down;
};

/// Typed UTF-8; "\b" takes a character back and "\n" ends the typing.
struct TextEvent {
    std::string text;
};

/// The window lost the focus, changed its size or went to the background: no release may follow a press.
struct InterruptEvent {};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, InterruptEvent, QuitEvent>;

} // namespace engine
