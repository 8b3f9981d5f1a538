#pragma once

#include "engine/input/keyboard.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/render/graphics_settings.h"
#include "engine/store/preferences.h"
#include "game/state/game_state.h"

#include <optional>

namespace game {

using namespace engine;

/// What the rules keep from scene to scene, and what they ask of the app that owns it.
struct Game {
    Preferences& prefs;
    /// The rules' one source of chance: a seed and an input give the same game every time.
    Random random{1};
    /// Keys and the development console commands work.
    bool developmentRun = true;
    DeviceFacts device;

    GameState state;
    Keyboard keyboard;
    CurrencyFormat currency;
    GraphicsSettings graphics;
    float masterVolume = 1;

    /// Request: the scene to change to, once this frame is over.
    std::optional<SceneId> nextScene;
    /// Request: end the program.
    bool quit = false;
};

} // namespace game
