#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

#include <array>

namespace engine {

/// The space that a matrix maps into the unit cube.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);

    /// Whether the box does, anywhere on its way along `sweep`. May be true just outside, near a corner.
    bool touches(const Bounds& box, Vec3 sweep = {}) const;

private:
    std::array<Vec4, 6> planes_;
};

/// What a camera sees at the moment of drawing.
struct View {
    explicit View(const Camera& camera);

    Pose eye;
    /// Half the picture's width and height: in metres without perspective, else at one metre ahead.
    Vec2 halfSize;
    bool orthographic;
    ViewMask mask;
    /// Metres: see `Camera::seeThrough`.
    float seeThrough;
    /// From the camera's own frame to clip space.
    Mat4 projection;
    /// From the world to clip space.
    Mat4 toClip;
    Frustum frustum;

    Vec3 forward() const { return eye.rotation * axis::Forward; }
    /// Metres ahead of the eye, within which what stands before it is cleared away. Nearer than `gone` it
    /// is not drawn at all, and it thins out toward there from `whole`.
    struct Clearing {
        float gone, whole;
    };
    /// What dissolves, which stops nothing, is cleared away to `seeThrough` and always within 1.3 m; what
    /// fades, as people do, only to `seeThrough`, so that a camera that films someone from near by still
    /// sees them.
    Clearing clearing(BeforeEye kind) const;
    /// How far ahead of the eye the nearest point of a box lies, in metres; below 0 if it reaches behind.
    float nearestAhead(const Bounds& box) const;
    /// How far off a box seems: its distance, shortened when the camera zooms in.
    float apparentDistance(const Bounds& box) const;
    /// The height of the whole picture at a point, in metres.
    float heightAt(Vec3 point) const;
    /// Below this height on the picture, from -1 at its bottom to 1 at its top, every ray points more steeply
    /// down than `sine` says: the ground hides the sky there, but for gaps. Above 1 if all rays do.
    float floorOfSky(float sine) const;
};

/// From the world to the frame of a pose.
Mat4 inverseOf(const Pose& pose);

} // namespace engine
