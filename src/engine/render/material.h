#pragma once

#include "engine/render/texture.h"

namespace engine {

enum class Shading {
    Lit,
    Unlit,
    /// Thin and two-sided, with the sun shining through from behind: kites, leaves, washing.
    Paper,
};

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// What becomes of a surface that stands before the eye, within the view's clearing (`View::clearing`).
enum class BeforeEye {
    Stays,
    /// A cut-out that stops nothing, as leaves, fronds and washing: each pixel dissolves by its own
    /// distance ahead, so that what lies between the eye and the one that it follows is cleared away.
    Dissolves,
    /// The whole thing fades by the distance of its nearest point, as a passer-by does, and so never shows
    /// its own inside.
    Fades,
};

/// How much work a lit surface gets.
enum class SurfaceDetail { Plain, Bumped, BumpedAndGlossy };

/// The look of a surface. Changes show in the next frame, on every renderer that shares it.
struct Material {
    Color color = color::White;
    /// White if there is none.
    TextureRef texture;
    TextureRef normalMap;
    Vec2 tiling{1};
    Vec2 offset{};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    SurfaceDetail detail = SurfaceDetail::Plain;
    /// Strength of the sun's highlight, 0..1.
    float gloss = 0;
    bool twoSided = false;
    bool fogged = true;
    BeforeEye beforeEye = BeforeEye::Stays;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace engine
