/*
 * Trims convex polygons to an upright box and appends them to one shared list of vertices and
 * indices. Each shape is copied to a working polygon, cut against up to four lines, then split
 * into triangles. Only neighbouring shapes with the same texture share a batch, so the order of
 * the calls stays the order of drawing.
 */
#include "engine/ui/overlay_writer.h"

#include "engine/math/easing.h"

#include <algorithm>
#include <span>

namespace engine::ui {

void OverlayWriter::clear() {
    overlay_.vertices.clear();
    overlay_.indices.clear();
    overlay_.batches.clear();
}

void OverlayWriter::cut(int axis, float side, float limit) {
    // Swapping lets both buffers keep their memory from call to call.
    std::swap(polygon_, uncut_);
    polygon_.clear();
    for (std::size_t i = 0; i < uncut_.size(); ++i) {
        const Corner &from = uncut_[i], &to = uncut_[(i + 1) % uncut_.size()];
        const float a = (from.position[axis] - limit) * side, b = (to.position[axis] - limit) * side;
        if (a >= 0) polygon_.push_back(from);
        // A new corner is needed only where the edge truly crosses; one lying on the line was
        // already kept. With a = 3 and b = -1, t is 0.75.
        if (a * b >= 0) continue;
        const float t = a / (a - b);
        polygon_.push_back({blend(from.position, to.position, t), blend(from.uv, to.uv, t)});
    }
}

void OverlayWriter::add(std::span<const Corner> corners, const TextureRef& texture, Color color,
                        const Box& clip) {
    polygon_.assign(corners.begin(), corners.end());
    if (!std::ranges::all_of(corners, [&](const Corner& corner) { return clip.contains(corner.position); })) {
        for (const int axis : {0, 1}) {
            cut(axis, 1, clip.min[axis]);
            cut(axis, -1, clip.max[axis]);
        }
    }
    if (polygon_.size() < 3) return;

    auto& [vertices, indices, batches] = overlay_;
    if (batches.empty() || batches.back().texture != texture)
        batches.push_back({texture, static_cast<std::uint32_t>(indices.size())});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Color8 bytes = toBytes(color);
    for (const Corner& corner : polygon_) vertices.push_back({corner.position, corner.uv, bytes});
    // A fan from the first corner, which holds only for convex shapes: four corners give 0 1 2 and
    // 0 2 3.
    for (std::uint32_t i = 2; i < polygon_.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    batches.back().indexCount = static_cast<std::uint32_t>(indices.size()) - batches.back().firstIndex;
}

} // namespace engine::ui
