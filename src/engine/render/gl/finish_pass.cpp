/*
 * Builds the window's 3D content with one draw that covers the screen, in a shader variant put
 * together from the effects enabled on the camera's object. Occlusion and the blurred copy are
 * drawn first, into targets of their own, and stay bound to the units `Third` and `Second` for
 * that last draw. The window is therefore bound only after both.
 */
#include "engine/render/gl/finish_pass.h"

#include "engine/render/view.h"

namespace engine::gl {
namespace {

/// The height in pixels of the blurred copy, whatever the picture's: blur and bloom then always look alike.
constexpr int BlurredHeight = 150;

template <class Effect>
const Effect* enabledOn(const Camera& camera) {
    const Effect* effect = camera.object().find<Effect>();
    return effect && effect->enabled() ? effect : nullptr;
}

} // namespace

bool FinishPass::needsDepth(const Camera& camera) {
    // An orthographic camera gets no occlusion, even with the effect enabled.
    return enabledOn<AmbientOcclusion>(camera) && camera.orthographicHalfHeight <= 0;
}

bool FinishPass::onlyCopies(const Camera& camera, IVec2 pictureSize, IVec2 windowSize) {
    return pictureSize == windowSize && !enabledOn<PostEffect>(camera) && !needsDepth(camera);
}

void FinishPass::draw(const Target& picture, IVec2 pictureSize, const Camera& camera, IVec2 windowSize) {
    const PostEffect* post = enabledOn<PostEffect>(camera);
    unsigned features = post ? feature::Graded : 0u;
    if (needsDepth(camera)) {
        features |= feature::Occluded;
        findOcclusion(picture, glm::max(pictureSize / 2, IVec2(1)), camera);
        bindTexture(Unit::Third, occlusion_.picture.color());
    }
    if (post && (post->blur || post->bloom)) {
        features |= feature::Blurred;
        // Keeps the picture's proportions: 1920 x 1080 gives 150 * 1920 / 1080 = 266 wide. A very
        // narrow picture still gets one pixel.
        blur(picture.color(), blurred_,
             {std::max(BlurredHeight * pictureSize.x / pictureSize.y, 1), BlurredHeight});
        bindTexture(Unit::Second, blurred_.picture.color());
    }

    bindWindow(windowSize);
    Program& program = device_.shaders.use(Shader::Finish, features);
    if (post) program.set("uEffects", {post->blur, post->vignette, post->bloom, post->grading});
    // Bound again here, since both blurs leave their own source on this unit.
    bindTexture(Unit::Picture, picture.color());
    device_.drawScreen();
}

void FinishPass::findOcclusion(const Target& picture, IVec2 size, const Camera& camera) {
    occlusion_.picture.bind({size});
    Program& program = device_.shaders.use(Shader::Occlusion);
    program.set("uLens", {View(camera).halfSize, camera.nearPlane, camera.farPlane});
    bindTexture(Unit::Picture, picture.depth());
    device_.drawScreen();
    blur(occlusion_.picture.color(), occlusion_, size);
}

// Smears along u into the spare, then along v into the picture. `source` is read only by the first
// step, so it may be `into.picture` itself, as for occlusion.
void FinishPass::blur(GLuint source, Pair& into, IVec2 size) {
    const auto smear = [&](GLuint from, Target& to, Vec2 direction) {
        to.bind({size});
        device_.shaders.use(Shader::Blur).set("uStep", {direction / Vec2(size), 0, 0});
        bindTexture(Unit::Picture, from);
        device_.drawScreen();
    };
    smear(source, into.spare, {1, 0});
    smear(into.spare.color(), into.picture, {0, 1});
}

} // namespace engine::gl
