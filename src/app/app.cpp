#include "app/app.h"

#include "engine/platform/memory.h"
#include "scenes/scenes.h"

namespace app {

App::App(const Options& options, art::Library& library)
    : library_(library), prefs_(options.preferenceFolder), game_{.prefs = prefs_,
                                                                 .random = Random(options.seed),
                                                                 .developmentRun = options.developmentRun,
                                                                 .device = readDeviceFacts()} {
    keepHeapLean();
    load(game::SceneId::Hardware, options.screenSize);
}

void App::load(game::SceneId id, IVec2 screenSize) {
    if (onLeavingScene) onLeavingScene();
    scene_.reset();  // First, so that two scenes are never in memory together.
    prefs_.commit(); // What the scene stored as it ended.
    scene_ = std::make_unique<Scene>();
    scene_->screenSize = screenSize;
    sceneId_ = id;
    ++scenesLoaded_;
    scenes::build(id, {*scene_, game_, library_});
    // A scene is never drawn before its components have put it in order.
    scene_->runFrame(0);
    returnFreeMemory();
}

void App::handle(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        canvas().handle(*pointer);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        canvas().handle(*text);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        game_.keyboard.set(key->key, key->down);
    } else if (std::holds_alternative<InterruptEvent>(event)) {
        canvas().releaseAll();
        game_.keyboard.releaseAll();
    } else {
        game_.quit = true;
    }
}

void App::runFrame(float realSeconds) {
    // Typed letters are text, and must not walk or steer.
    if (canvas().typing()) game_.keyboard.releaseAll();
    scene_->runFrame(realSeconds);
    game_.keyboard.endFrame();
    prefs_.commit();
    if (const auto next = std::exchange(game_.nextScene, std::nullopt)) load(*next, scene_->screenSize);
}

} // namespace app
