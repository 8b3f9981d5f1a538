#include "engine/render/lighting.h"

#include "engine/render/render_world.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr std::array ShadowMapSizes{512, 1024, 1536, 2048};
/// The shadowed ball: its radius, and how far ahead of the camera it is centred, as shares of the distance.
constexpr float ShadowRadius = 0.56f, ShadowAhead = 0.44f;
/// Metres toward the sun, beyond that ball, from which things still cast into it.
constexpr float CasterReach = 45;
/// Metres below a thing's foot to which its shadow is followed, as from a roof to the street.
constexpr float LongestDrop = 5;

// Light is summed on the screen's own scale, where a sunlit white wall should come to just over 1.
constexpr float AmbientGain = 1.54f;
constexpr float SunGain = 0.41f;
constexpr float FullFog = 0.8f;

Mat4 shadowMatrix(Quat sunRotation, Vec3 centre, float radius, float texel) {
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 snapped = glm::floor(glm::conjugate(sunRotation) * centre / texel) * texel;
    return glm::ortho(-radius, radius, -radius, radius, -radius - CasterReach, radius) *
           inverseOf({sunRotation * snapped, sunRotation});
}

std::array<Lighting::Lamp, Lighting::MaxLamps> nearestLamps(const RenderWorld& world, Vec3 eye) {
    std::array<Lighting::Lamp, Lighting::MaxLamps> nearest;
    const auto remoteness = [&](const Lighting::Lamp& lamp) {
        return lamp.color == Vec3(0) ? std::numeric_limits<float>::max() : glm::distance(lamp.position, eye);
    };
    for (const Light* light : world.lights()) {
        if (light->kind != Light::Kind::Lamp || !light->active() || light->range <= 0) continue;
        Lighting::Lamp lamp{light->object().drawnPosition(), light->range,
                            Vec3(light->color) * light->intensity};
        for (Lighting::Lamp& kept : nearest)
            if (remoteness(lamp) < remoteness(kept)) std::swap(lamp, kept);
    }
    return nearest;
}

} // namespace

ShadowVolume::ShadowVolume(const View& view, Quat sunRotation, const GraphicsSettings& settings)
    : direction(sunRotation * axis::Forward),
      centre(view.eye.position + view.forward() * settings.shadowDistance * ShadowAhead),
      radius(settings.shadowDistance * ShadowRadius), mapSize(mapSizeFor(settings)),
      texel(2 * radius / mapSize), toClip(shadowMatrix(sunRotation, centre, radius, texel)), frustum(toClip) {
}

int ShadowVolume::mapSizeFor(const GraphicsSettings& settings) {
    return ShadowMapSizes[std::clamp<int>(settings.shadowResolution, 0, ShadowMapSizes.size() - 1)];
}

bool ShadowVolume::matters(const Bounds& box, const View& view) const {
    const float length = std::min((box.size().y + LongestDrop) / std::max(-direction.y, 0.01f), CasterReach);
    const Vec3 sweep = direction * length;
    const Vec3 nearest = glm::clamp(centre, box.min + glm::min(sweep, 0.0f), box.max + glm::max(sweep, 0.0f));
    return glm::distance(nearest, centre) < radius && view.frustum.touches(box, sweep);
}

Lighting::Lighting(Scene& scene, const View& view, const GraphicsSettings& settings) {
    const auto& environment = scene.system<Environment>();
    const auto& world = scene.system<RenderWorld>();
    sky = environment.sky.get();
    const Vec3 ambient = Vec3(environment.ambient) * AmbientGain;
    fromAbove = ambient * Vec3(sky ? sky->lightFromAbove : color::White);
    fromBelow = ambient * Vec3(sky ? sky->lightFromBelow : color::White);
    fogStrength = sky && environment.fog && !view.orthographic ? FullFog : 0;
    lamps = nearestLamps(world, view.eye.position);

    const Light* sun = world.sun();
    if (!sun) return;
    const Quat sunRotation = sun->object().drawnPose().rotation;
    toSun = sunRotation * -axis::Forward;
    sunlight = Vec3(sun->color) * sun->intensity * SunGain * (sky ? sky->exposure : 1);
    if (!view.orthographic && settings.shadowDistance > 0) shadows = std::min(sun->shadows, settings.shadows);
    if (shadows != Shadows::None) shadowVolume.emplace(view, sunRotation, settings);
}

} // namespace engine
