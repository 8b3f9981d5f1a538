/*
 * Computes points on a sail by blending neighbouring ribs, and traces its edge from them.
 */
#include "art/kites/outline.h"

namespace art {

Vec2 Outline::at(int panel, float across, float down) const {
    const Rib& top = ribs.at(panel);
    const Vec2 flat = glm::mix(top.at(across), ribs.at(panel + 1).at(across), down);
    // The factor 4 * down * (1 - down) is 0 at both ribs and 1 midway, so bulging panels still
    // meet.
    return flat + Vec2(across * top.swell * 4 * down * (1 - down), 0);
}

std::vector<Vec2> Outline::edge() const {
    constexpr int Steps = 8;
    std::vector<Vec2> points;
    for (int panel = 0; panel < Panels; ++panel)
        for (int step = 0; step <= Steps; ++step) points.push_back(at(panel, 1, float(step) / Steps));
    for (std::size_t i = points.size(); i-- > 0;) points.push_back(points[i] * Vec2(-1, 1));
    return points;
}

} // namespace art
