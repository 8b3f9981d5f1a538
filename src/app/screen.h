/*
 * Pairs a window with its drawers, and rehearses each newly loaded scene just before its first
 * draw.
 */
#pragma once

#include "app/app.h"
#include "engine/platform/memory.h"
#include "engine/platform/window.h"
#include "engine/render/frame_drawer.h"

namespace app {

/// A window and what draws the game into it.
struct Screen {
    Screen(IVec2 size, Window::Kind kind) : window("Tarvolo", size, kind) {}

    DrawStats draw(App& app) {
        // The count is already 1 after the app's constructor and `rehearsed_` starts at 0, so the
        // first scene is rehearsed too.
        if (std::exchange(rehearsed_, app.scenesLoaded()) != app.scenesLoaded()) {
            drawer.rehearse(app.scene(), app.game().graphics);
            returnFreeMemory();
        }
        return drawer.draw(app.scene(), app.game().graphics, painter.paint(app.canvas()));
    }

    Window window;
    FrameDrawer drawer;
    ui::CanvasPainter painter;

private:
    int rehearsed_ = 0;
};

} // namespace app
