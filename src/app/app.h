#pragma once

#include "art/common/library.h"
#include "engine/input/events.h"
#include "engine/platform/memory.h"
#include "engine/ui/canvas.h"
#include "game/state/game.h"

namespace app {

using namespace engine;

/// The whole game, without a screen or a loudspeaker: what outlives scenes, and the scene being played.
class App {
public:
    struct Options {
        std::filesystem::path preferenceFolder;
        std::uint64_t seed = 1;
        IVec2 screenSize{1280, 720};
        bool developmentRun = true;
    };

    /// Begins on the hardware screen. The library must outlive the app.
    App(const Options& options, art::Library& library);

    void handle(const InputEvent& event);
    /// Runs the scene for one frame, stores what changed, and changes scene if that was asked for.
    void runFrame(float realSeconds);

    game::Game& game() { return game_; }
    Scene& scene() { return *scene_; }
    game::SceneId sceneId() const { return sceneId_; }
    /// Goes up with every change of scene.
    int scenesLoaded() const { return scenesLoaded_; }
    ui::Canvas& canvas() { return scene_->system<ui::Canvas>(); }

    /// Called before a scene is taken down.
    std::function<void()> onLeavingScene;

private:
    void load(game::SceneId id, IVec2 screenSize);

    art::Library& library_;
    Preferences prefs_;
    game::Game game_;
    game::SceneId sceneId_{};
    int scenesLoaded_ = 0;
    std::unique_ptr<Scene> scene_;
    HeapTrimmer trimmer_;
};

} // namespace app
