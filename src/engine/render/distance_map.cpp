#include "engine/render/distance_map.h"

namespace engine {

float DistanceMap::shareNearerThan(float limit) const {
    if (metres.empty()) return 0;
    const auto nearer = std::ranges::count_if(metres, [limit](float each) { return each < limit; });
    return static_cast<float>(nearer) / static_cast<float>(metres.size());
}

DistanceMap distancesFrom(const View& view, IVec2 size, std::span<const float> depths) {
    assert(depths.size() == std::size_t(size.x) * size.y);
    const Mat4 toEye = glm::inverse(view.projection);
    DistanceMap map{size, std::vector<float>(depths.size(), std::numeric_limits<float>::infinity())};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::size_t pixel = std::size_t(y) * size.x + x;
            if (depths[pixel] >= 1) continue;
            // The middle of the pixel, in clip space, at the depth that was drawn there.
            const Vec3 clip = Vec3((Vec2(x, y) + 0.5f) / Vec2(size), depths[pixel]) * 2.0f - 1.0f;
            const Vec4 seen = toEye * Vec4(clip, 1);
            // Without perspective, the eye is the whole plane of the picture.
            const Vec3 point = Vec3(seen) / seen.w;
            map.metres[pixel] = view.orthographic ? std::abs(point.z) : glm::length(point);
        }
    }
    return map;
}

} // namespace engine
