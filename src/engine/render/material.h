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
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

} // namespace engine
