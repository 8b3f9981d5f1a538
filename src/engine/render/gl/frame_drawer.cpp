/*
 * Runs a frame in a fixed order: stale GPU copies are swept, the 3D view is drawn and brought to
 * the window, and the overlay is blended on top. Both ways through the view end with the window
 * bound, which the overlay relies on. The view and picture size of the last draw are kept, so that
 * distances can be worked out later from the same picture.
 */
#include "engine/render/frame_drawer.h"

#include "engine/render/gl/depth_reader.h"
#include "engine/render/gl/finish_pass.h"
#include "engine/render/gl/view_pass.h"
#include "engine/render/render_world.h"

namespace engine {

struct FrameDrawer::Gpu {
    // Comes first because the passes below hold references to it: it is made before them and
    // destroyed after them.
    gl::Device device;
    gl::ViewPass view{device};
    gl::FinishPass finish{device};
    gl::DepthReader depths{device};
    gl::VertexArray overlayInputs;
    gl::Buffer overlayVertices, overlayIndices;
    IVec2 windowSize{1};
    /// The 3D view as it was last drawn, and the size of its picture.
    std::optional<View> drawnView;
    IVec2 pictureSize{1};

    void drawView(Scene& scene, const GraphicsSettings& settings) {
        const Camera* camera = scene.system<RenderWorld>().mainCamera();
        // Cleared before the camera is checked, so that a frame without one leaves `distances`
        // empty rather than describing an older view.
        drawnView.reset();
        if (!camera) {
            gl::bindWindow(windowSize);
            return glClear(GL_COLOR_BUFFER_BIT);
        }
        drawnView.emplace(*camera);
        view.draw(scene, *drawnView, settings);
        pictureSize = settings.viewSize(windowSize);
        // `showInWindow` is tried only if no effect or scaling is needed; if it returns false, the
        // finish pass does the copying.
        if (gl::FinishPass::onlyCopies(*camera, pictureSize, windowSize) && view.showInWindow())
            return gl::bindWindow(windowSize);
        finish.draw(view.readable(gl::FinishPass::needsDepth(*camera)), pictureSize, *camera, windowSize);
    }

    void drawOverlay(const Overlay& overlay) {
        if (overlay.batches.empty()) return;
        // The binding of the index buffer belongs to the vertex array, so this must come before
        // the uploads.
        glBindVertexArray(overlayInputs);
        gl::upload(GL_ARRAY_BUFFER, overlayVertices, overlay.vertices);
        gl::upload(GL_ELEMENT_ARRAY_BUFFER, overlayIndices, overlay.indices);
        gl::feed(0, &Overlay::Vertex::position);
        gl::feed(1, &Overlay::Vertex::uv);
        gl::feed(2, &Overlay::Vertex::color);

        device.shaders.use(gl::Shader::Overlay).set("uScreen", {Vec2(windowSize), 0, 0});
        glEnable(GL_BLEND);
        // Alpha has factors of its own, so that an opaque window stays opaque: 0.5 drawn over 1
        // gives 0.5 + 1 * 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Overlay::Batch& batch : overlay.batches) {
            device.bind(gl::Unit::Picture, batch.texture);
            device.drawTriangles(batch.firstIndex, batch.indexCount);
        }
        glDisable(GL_BLEND);
    }
};

FrameDrawer::FrameDrawer() : gpu_(std::make_unique<Gpu>()) {
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::rehearse(Scene& scene, const GraphicsSettings& settings) {
    // Frees what a scene now gone has left behind before the new one uploads its own.
    gpu_->device.sweep(scene.clock.realNow());
    if (const Camera* camera = scene.system<RenderWorld>().mainCamera())
        gpu_->view.rehearse(scene, View(*camera), settings);
    gpu_->device.shaders.releaseCompiler();
}

DrawStats FrameDrawer::draw(Scene& scene, const GraphicsSettings& settings, const Overlay& overlay) {
    gpu_->device.stats = {};
    gpu_->device.sweep(scene.clock.realNow());
    // At least one pixel each way, even if the screen has no size.
    gpu_->windowSize = glm::max(scene.screenSize, IVec2(1));
    gpu_->drawView(scene, settings);
    gpu_->drawOverlay(overlay);
    gpu_->device.shaders.releaseCompiler();
    return gpu_->device.stats;
}

void FrameDrawer::finish() {
    glFinish();
}

// Rows are swapped in pairs from the outside in: of five, 0 changes with 4 and 1 with 3, while 2
// stays.
Bitmap FrameDrawer::capture() {
    Bitmap picture;
    const IVec2 size = picture.size = gpu_->windowSize;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    picture.pixels = gl::readPixels(size);
    // GL counts rows from the bottom.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
    for (Color8& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

DistanceMap FrameDrawer::distances() {
    if (!gpu_->drawnView) return {};
    const IVec2 size = gpu_->pictureSize;
    return distancesFrom(*gpu_->drawnView, size, gpu_->depths.read(gpu_->view.readable(true), size));
}

} // namespace engine
