#include "art/sky/clouds.h"

#include "engine/math/random.h"

#include <algorithm>

namespace art {
namespace {

using namespace engine;

constexpr int Side = 512;

/// A square of heights whose opposite edges meet.
class Field {
public:
    float& at(int x, int y) { return heights_[(y & (Side - 1)) * Side + (x & (Side - 1))]; }

    /// Adds a layer of round heaps, one to each cell of a grid, where the highest one shows.
    void addHeaps(Random& random, int cells, float weight) {
        Field layer;
        const float cell = static_cast<float>(Side) / cells;
        for (int row = 0; row < cells; ++row)
            for (int column = 0; column < cells; ++column) {
                const Vec2 place{column + random.real(0, 1), row + random.real(0, 1)};
                // One after the other: the order of a call's arguments differs between compilers.
                const float top = random.real(0.6f, 1);
                layer.raiseHeap(place * cell, cell * random.real(0.75f, 1.15f), top);
            }
        for (std::size_t i = 0; i < heights_.size(); ++i) heights_[i] += layer.heights_[i] * weight;
    }

    /// Stretches the heights to fill 0..1.
    void normalise() {
        const auto [lowest, highest] = std::ranges::minmax(heights_);
        for (float& height : heights_) height = (height - lowest) / (highest - lowest);
    }

private:
    void raiseHeap(Vec2 centre, float radius, float top) {
        const IVec2 from(centre - radius), to(centre + radius);
        for (int y = from.y; y <= to.y; ++y)
            for (int x = from.x; x <= to.x; ++x) {
                const Vec2 offset = (Vec2(x, y) - centre) / radius;
                const float inside = std::max(1 - glm::dot(offset, offset), 0.0f);
                at(x, y) = std::max(at(x, y), top * inside * inside);
            }
    }

    std::vector<float> heights_ = std::vector<float>(std::size_t{Side} * Side);
};

} // namespace

Bitmap paintClouds() {
    constexpr std::pair<int, float> Layers[] = {{3, 0.5f}, {7, 0.75f}, {16, 0.36f}, {36, 0.17f}, {80, 0.06f}};
    // Slopes are taken over this many texels to each side, which rounds the shading.
    constexpr int Span = 4;
    constexpr float SlopeGain = 1.5f;

    Random random(11);
    Field field;
    for (const auto& [cells, weight] : Layers) field.addHeaps(random, cells, weight);
    field.normalise();

    Bitmap bitmap(IVec2{Side});
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const Vec2 slope{field.at(x + Span, y) - field.at(x - Span, y),
                             field.at(x, y + Span) - field.at(x, y - Span)};
            bitmap.at(x, y) = toBytes({field.at(x, y), 0.5f + slope * SlopeGain, 1});
        }
    return bitmap;
}

} // namespace art
