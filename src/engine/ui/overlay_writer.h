#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/placement.h"

#include <span>

namespace engine::ui {

/// Fills an overlay with flat shapes, cut to their clip and joined into as few batches as their order allows.
class OverlayWriter {
public:
    struct Corner {
        Vec2 position, uv;
    };

    void clear();
    /// A convex polygon in screen pixels.
    void add(std::span<const Corner> corners, const TextureRef& texture, Color color, const Box& clip);

    const Overlay& overlay() const { return overlay_; }

private:
    /// Keeps the part of the polygon on one side of a line: above `limit` for a `side` of 1, below for -1.
    void cut(int axis, float side, float limit);

    Overlay overlay_;
    std::vector<Corner> polygon_, uncut_;
};

} // namespace engine::ui
