#include "engine/render/view.h"

#include "engine/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// Half the height of a 60 degree picture at one metre: the lens that view distances are given for.
constexpr float NormalLens = 0.57735f;
/// Metres ahead within which what stops nothing is always cleared away, and the share of the clearing's
/// reach over which it thins out, beyond it: a wide band reads as the thing thinning out rather than as a
/// wall cut through.
constexpr float AlwaysClear = 1.3f;
constexpr float ThinningBand = 0.25f;

Vec2 halfSizeOf(const Camera& camera) {
    const Vec2 screen = glm::max(camera.scene().screenSize, IVec2(1));
    const float aspect = screen.x / screen.y;
    if (camera.orthographicHalfHeight > 0) return Vec2(aspect, 1) * camera.orthographicHalfHeight;
    const float height = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 170.0f)) / 2);
    return Vec2(aspect, 1) * height * std::max(camera.narrowestAspect / aspect, 1.0f);
}

Mat4 projectionOf(const Camera& camera, Vec2 half) {
    if (camera.orthographicHalfHeight > 0)
        return glm::ortho(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane);
    half *= camera.nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, camera.nearPlane, camera.farPlane);
}

} // namespace

Frustum::Frustum(const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    for (int i = 0; i < 3; ++i) {
        planes_[2 * i] = rows[3] + rows[i];
        planes_[2 * i + 1] = rows[3] - rows[i];
    }
}

bool Frustum::touches(const Bounds& box, Vec3 sweep) const {
    if (box.empty()) return false;
    for (const Vec4& plane : planes_) {
        const float deepest = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                              plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                              plane.z * (plane.z > 0 ? box.max.z : box.min.z);
        if (deepest + plane.w < 0 && deepest + plane.w + glm::dot(Vec3(plane), sweep) < 0) return false;
    }
    return true;
}

View::View(const Camera& camera)
    : eye(camera.eye()), halfSize(halfSizeOf(camera)), orthographic(camera.orthographicHalfHeight > 0),
      mask(camera.mask), seeThrough(camera.seeThrough), projection(projectionOf(camera, halfSize)),
      toClip(projection * inverseOf(eye)), frustum(toClip) {}

float View::apparentDistance(const Bounds& box) const {
    if (orthographic) return halfSize.y / NormalLens;
    const float metres = glm::distance(eye.position, glm::clamp(eye.position, box.min, box.max));
    return metres * std::min(halfSize.y / NormalLens, 1.0f);
}

View::Clearing View::clearing(BeforeEye kind) const {
    const float gone = kind == BeforeEye::Dissolves ? std::max(seeThrough, AlwaysClear) : seeThrough;
    return {gone, gone * (1 + ThinningBand)};
}

float View::nearestAhead(const Bounds& box) const {
    const Vec3 way = forward();
    return glm::dot(box.centre() - eye.position, way) - glm::dot(glm::abs(way), box.size() / 2.0f);
}

float View::heightAt(Vec3 point) const {
    return 2 * halfSize.y * (orthographic ? 1 : std::abs(glm::dot(point - eye.position, forward())));
}

float View::floorOfSky(float sine) const {
    const Vec3 up = eye.rotation * axis::Up * halfSize.y;
    const Vec3 right = eye.rotation * axis::Right * halfSize.x;
    // Upside down, looking straight up or down, or without perspective, the line tells nothing.
    if (orthographic || up.y <= 0) return -1;
    // The rays run from one metre long at the middle to this at the corners; allowing every ray the depth
    // below the horizon of the longest errs toward showing sky.
    const float longest = std::sqrt(1 + glm::dot(halfSize, halfSize));
    // Where the highest ray of a row, at one side of the picture, comes that far below the horizon.
    return -(forward().y + std::abs(right.y) + sine * longest) / up.y;
}

Mat4 inverseOf(const Pose& pose) {
    const Quat back = glm::conjugate(pose.rotation);
    return matrixOf(back * -pose.position, back);
}

} // namespace engine
