#include "engine/render/gl/view_pass.h"

namespace engine::gl {
namespace {

/// Lengths of the cloud texture that pass overhead in a second.
constexpr glm::dvec2 CloudDrift{0.0005, -0.0011};
/// The sine of the angle below the horizon down to which the sky is drawn: below it the ground hides it, and
/// what may show through a gap is cleared to the colour of the horizon, which the sky has there. A software
/// driver would shade every hidden pixel of the sky.
constexpr float SkyBelowHorizon = 0.05f;

/// The block `Frame` of common.glsl, which says what each member holds.
struct FrameBlock {
    Mat4 toClip, toShadowClip;
    Vec4 eye, toSun, sunlight, fromAbove, fromBelow, fog;
    std::array<Vec4, Lighting::MaxLamps> lampPlaces, lampColors;
    Vec4 clearing;
};

FrameBlock blockOf(const View& view, const Lighting& lighting, const GraphicsSettings& settings,
                   int samples) {
    const auto& shadow = lighting.shadowVolume;
    const Sky* sky = lighting.sky;
    // What dissolves is cleared from at least as far as what fades.
    const View::Clearing clearing = view.clearing(BeforeEye::Dissolves);
    FrameBlock block{.toClip = view.toClip,
                     .toShadowClip = shadow ? shadow->toClip : Mat4(1),
                     .eye{view.eye.position, settings.level().textureBias},
                     .toSun{lighting.toSun, shadow ? shadow->texel : 0},
                     .sunlight{lighting.sunlight, shadow ? 1.0f / shadow->mapSize : 0},
                     .fromAbove{lighting.fromAbove, sky ? 1 / sky->fogDistance : 0},
                     .fromBelow{lighting.fromBelow, 0},
                     .fog = withAlpha(sky ? sky->haze() : color::Black, lighting.fogStrength),
                     .clearing{clearing.gone, clearing.whole, !view.orthographic, std::max(samples, 1)}};
    for (int i = 0; i < Lighting::MaxLamps; ++i) {
        block.lampPlaces[i] = {lighting.lamps[i].position, 1 / lighting.lamps[i].range};
        block.lampColors[i] = {lighting.lamps[i].color, 0};
    }
    return block;
}

/// The shadows that surfaces are shaded for. A view that has no shadows where the settings have them, as one
/// under a sun that casts none, is shaded against an empty map: the same shaders serve it, and a set of its
/// own would cost a software driver several megabytes.
Shadows shadingOf(const Lighting& lighting, const GraphicsSettings& settings) {
    return lighting.shadowVolume ? lighting.shadows : std::min(settings.shadows, Shadows::Hard);
}

} // namespace

ViewPass::ViewPass(Device& device) : device_(device), meshes_(device), pictureColor_(windowColor()) {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_);
    if (pictureColor_ == GL_NONE) {
        pictureColor_ = GL_RGBA8;
        windowTakesPicture_ = false;
    }
}

void ViewPass::draw(Scene& scene, const View& view, const GraphicsSettings& settings) {
    const Lighting lighting(scene, view, settings);
    list_.gather(scene, view, lighting, settings.level().reach, settings.viewSize(scene.screenSize).y);
    drawList(scene, view, lighting, settings);
}

const Target& ViewPass::readable(bool withDepth) {
    if (!drawn_.multisampled()) return drawn_;
    drawn_.resolveInto(resolved_, withDepth);
    return resolved_;
}

bool ViewPass::showInWindow() {
    if (windowTakesPicture_ == false) return false;
    // The formats agree channel by channel, but a driver may still refuse the copy. It says so at once.
    const bool trying = !windowTakesPicture_;
    if (trying)
        while (glGetError() != GL_NO_ERROR) continue;
    drawn_.resolveIntoWindow();
    if (trying) windowTakesPicture_ = glGetError() == GL_NO_ERROR;
    return *windowTakesPicture_;
}

void ViewPass::rehearse(Scene& scene, const View& view, const GraphicsSettings& settings) {
    const Lighting lighting(scene, view, settings);
    // With one pixel to fill, it costs little more than the compiling.
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    for (const bool shadowed : {true, false}) {
        list_.gatherSamples(scene, view, lighting, shadowed);
        for (const DrawList::Batch& batch : list_.solid) device_.bind(Unit::Picture, batch.material->texture);
        drawList(scene, view, lighting, settings);
    }
    glDisable(GL_SCISSOR_TEST);
}

int ViewPass::samplesFor(const GraphicsSettings& settings) const {
    return std::clamp(settings.samples, 0, mostSamples_);
}

void ViewPass::drawList(const Scene& scene, const View& view, const Lighting& lighting,
                        const GraphicsSettings& settings) {
    meshes_.load(list_);
    const FrameBlock block = blockOf(view, lighting, settings, samplesFor(settings));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    const Shadows shading = shadingOf(lighting, settings);
    drawShadows(lighting, settings, shading);

    drawn_.bind({.size = settings.viewSize(scene.screenSize),
                 .color = pictureColor_,
                 .depth = GL_DEPTH_COMPONENT24,
                 .samples = samplesFor(settings)});
    const float skyFloor = lighting.sky ? view.floorOfSky(SkyBelowHorizon) : 1;
    clearView(lighting.sky, skyFloor);
    meshes_.drawSurfaces(list_.solid, shading);
    glDepthMask(GL_FALSE);
    if (lighting.sky && skyFloor < 1) drawSky(*lighting.sky, view, scene.clock.now(), skyFloor);
    glEnable(GL_BLEND);
    meshes_.drawSurfaces(list_.blended, shading);
    drawSprites();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void ViewPass::drawShadows(const Lighting& lighting, const GraphicsSettings& settings, Shadows shading) {
    if (shading == Shadows::None) return shadowMap_.release();
    // A view without shadows of its own gets the same map, empty: a texture of another size could make the
    // driver compile its shaders anew.
    const auto& volume = lighting.shadowVolume;
    const int size = volume ? volume->mapSize : ShadowVolume::mapSizeFor(settings);
    shadowMap_.bind({.size = IVec2(size), .color = GL_NONE, .depth = GL_DEPTH_COMPONENT16});
    glClear(GL_DEPTH_BUFFER_BIT);
    if (volume) meshes_.drawCasters(list_.casters);
    bindTexture(Unit::ShadowMap, shadowMap_.depth());
}

void ViewPass::clearView(const Sky* sky, float skyFloor) {
    if (sky && skyFloor <= -1) return glClear(GL_DEPTH_BUFFER_BIT);
    const Color background = sky ? sky->horizon : color::Black;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
}

void ViewPass::drawSky(const Sky& sky, const View& view, double seconds, float floor) {
    Program& program = device_.shaders.use(Shader::Sky, sky.clouds ? feature::Textured : 0u);
    const Vec2 spread = view.orthographic ? Vec2(0) : view.halfSize;
    program.set("uRight", {view.eye.rotation * axis::Right * spread.x, 0});
    program.set("uUp", {view.eye.rotation * axis::Up * spread.y, 0});
    program.set("uForward", {view.forward(), 0});
    program.set("uZenith", sky.zenith);
    program.set("uMiddle", sky.middle);
    program.set("uHorizon", sky.horizon);
    program.set("uGlow", sky.glow);
    program.set("uCloudLight", sky.cloudLight);
    program.set("uCloudShade", sky.cloudShade);
    const Vec2 drifted = sky.cloudOffset + Vec2(glm::fract(CloudDrift * seconds));
    program.set("uClouds", {drifted, sky.cloudCover, 0});
    program.set("uFloor", {std::max(floor, -1.0f), 0, 0, 0});
    device_.bind(Unit::Picture, sky.clouds);
    glDisable(GL_CULL_FACE);
    device_.drawScreen();
}

void ViewPass::drawSprites() {
    using Vertex = SpriteList::Vertex;
    const SpriteList& sprites = list_.sprites;
    glDisable(GL_CULL_FACE);
    if (sprites.batches.empty()) return;
    glBindVertexArray(spriteInputs_);
    upload(GL_ARRAY_BUFFER, spriteVertices_, sprites.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, spriteIndices_, sprites.indices);
    feed(0, &Vertex::position);
    feed(1, &Vertex::uv);
    feed(2, &Vertex::color);
    feed(3, &Vertex::edge);

    device_.shaders.use(Shader::Sprite);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const SpriteList::Batch& batch : sprites.batches) {
        device_.bind(Unit::Picture, *batch.texture);
        device_.drawTriangles(batch.firstIndex, batch.indexCount);
    }
}

} // namespace engine::gl
