#pragma once

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/frame_drawer.h"
#include "engine/render/mesh_renderer.h"
#include "support/bench.h"

/// A bench with a camera and a sun, whose scene can be drawn at a small size.
struct Studio : Bench {
    static constexpr engine::IVec2 Size{320, 180};

    Studio() { scene.screenSize = Size; }

    engine::Window window{"Studio", Size, engine::Window::Kind::OffScreen};
    engine::FrameDrawer drawer;
    engine::Camera& camera = scene.create("Camera").add<engine::Camera>();
    engine::Light& sun = scene.create("Sun").add<engine::Light>(engine::Light::Kind::Sun);

    engine::MeshRenderer& addBox(engine::Vec3 centre, engine::Vec3 size, engine::Material material = {});
    /// Runs a frame, and draws it with the game's settings.
    engine::Bitmap picture(const engine::Overlay& overlay = {});
    /// The pixel of a picture that shows a point of the world.
    engine::Color8 at(const engine::Bitmap& picture, engine::Vec3 point) const;
};
