/*
 * Builds boxes, draws the scene after one frame, and finds the pixel for a point.
 */
#include "support/studio.h"

#include "art/common/mesh_builder.h"

using namespace engine;

MeshRenderer& Studio::addBox(Vec3 centre, Vec3 size, Material material) {
    art::MeshBuilder builder;
    builder.box({}, size);
    return scene.create("Box", centre).add<MeshRenderer>(builder.finish(), makeMaterial(std::move(material)));
}

Bitmap Studio::picture(const Overlay& overlay) {
    run(Clock::FixedStep);
    drawer.draw(scene, game.graphics, overlay);
    return drawer.capture();
}

Color8 Studio::at(const Bitmap& picture, Vec3 point) const {
    const IVec2 pixel(camera.toScreen(point));
    // Screen y counts up from the bottom and picture rows down from the top: y 0 is row 179.
    return picture.pixels.at((Size.y - 1 - pixel.y) * Size.x + pixel.x);
}
