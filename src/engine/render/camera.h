#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

namespace engine {

/// Looks along its object's z. Of the active cameras, the one with the highest priority fills the screen.
class Camera : public Component {
public:
    explicit Camera(Object& object);
    ~Camera() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Width over height. On a narrower screen the view grows taller rather than losing its sides, so that
    /// a tablet sees as much across as a phone. 0 keeps `fieldOfView` on every screen.
    float narrowestAspect = 16.0f / 9;
    float nearPlane = 0.1f;
    float farPlane = 900;
    /// Above 0, the camera has no perspective and sees this many metres from its centre to the top edge.
    float orthographicHalfHeight = 0;
    ViewMask mask = DefaultView;
    int priority = 0;
    /// Metres, in the world's axes: how far the eye stands from its object, where something keeps it out of
    /// a wall. The object stays where its rig put it.
    Vec3 eyeShift{};
    /// In the world's axes: how the eye is turned from its object, where something keeps it from looking
    /// from where its rig put it.
    Quat eyeTurn{1, 0, 0, 0};
    /// Metres ahead: what stands nearer the eye than this is cleared away, thinning out a little beyond it,
    /// so that the one that the eye follows is seen through it (see `BeforeEye`): leaves, fronds and
    /// washing, which are cleared within 1.3 m in any case, and passers-by.
    float seeThrough = 0;

    /// Where the picture is drawn from: the object's drawn pose, moved by `eyeShift` and turned by `eyeTurn`.
    Pose eye() const;

    /// x and y in 0..1 from the bottom left; z is the distance ahead, negative behind the camera.
    Vec3 toViewport(Vec3 worldPoint) const;
    /// The same with x and y in screen pixels.
    Vec3 toScreen(Vec3 worldPoint) const;
};

/// Finishes the picture of the camera on its object, while enabled.
class PostEffect : public Component {
public:
    using Component::Component;

    /// Toward the edges of the picture.
    bool blur = false;
    bool vignette = false;
    bool bloom = false;
    /// How much of the colour grading is mixed in, 0..1.
    float grading = 0.2f;
};

/// Darkens creases and corners in the picture of the camera on its object, while enabled.
class AmbientOcclusion : public Component {
public:
    using Component::Component;
};

} // namespace engine
