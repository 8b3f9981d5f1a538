#include "scenes/city/layout.h"

#include <algorithm>

namespace scenes::layout {
namespace {

/// From the middle of the street to the middle of a lane.
constexpr float Lane = 1.9f;
/// A car turns so slowly that it must begin this far before a corner, and aim this far beyond it.
constexpr float BeforeCorner = 12.5f;
constexpr float AfterCorner = 30;

Spot facing(Vec2 point, float height, Vec2 direction) {
    return {{point.x, height, point.y}, glm::degrees(std::atan2(direction.x, direction.y))};
}

/// Anticlockwise round a row of blocks, so that every turn is the wide one to the left.
std::vector<Spot> loopRound(int row, const std::array<int, 4>& pointsPerSide) {
    const Plot lanes =
        Plot{{StreetsX.front(), StreetsZ[row]}, {StreetsX.back(), StreetsZ[row + 1]}}.grown(Lane);
    const std::array corners{lanes.min, Vec2(lanes.max.x, lanes.min.y), lanes.max,
                             Vec2(lanes.min.x, lanes.max.y)};
    std::vector<Spot> loop;
    for (int side = 0; side < 4; ++side) {
        const Vec2 end = corners[(side + 1) % 4];
        const Vec2 along = glm::normalize(end - corners[side]);
        const Vec2 first = corners[side] + along * AfterCorner;
        const Vec2 last = end - along * BeforeCorner;
        for (int i = 0; i < pointsPerSide[side]; ++i)
            loop.push_back(
                facing(glm::mix(first, last, float(i) / float(pointsPerSide[side] - 1)), StreetLevel, along));
    }
    // The heading is snapped at the last point, which must therefore lie well along a straight.
    std::rotate(loop.begin(), loop.begin() + 9, loop.end());
    return loop;
}

/// A corner of the pedestrians' walk, and the number of waypoints from it to the next.
struct Leg {
    Vec2 from;
    int points;
};

constexpr std::array<Leg, 8> Walk{{
    {{102.5f, 48.5f}, 15},
    {{153.5f, 48.5f}, 17},
    {{153.5f, 102.5f}, 4},
    {{167.3f, 102.5f}, 20},
    {{167.3f, 167.3f}, 24},
    {{88.7f, 167.3f}, 20},
    {{88.7f, 102.5f}, 4},
    {{102.5f, 102.5f}, 17},
}};

} // namespace

std::vector<Spot> trafficLoopA() {
    return loopRound(0, {17, 3, 18, 3});
}

std::vector<Spot> trafficLoopB() {
    return loopRound(2, {18, 4, 19, 4});
}

std::vector<Spot> pedestrianLoop() {
    std::vector<Spot> loop;
    for (std::size_t leg = 0; leg < Walk.size(); ++leg) {
        const Vec2 from = Walk[leg].from;
        const Vec2 along = Walk[(leg + 1) % Walk.size()].from - from;
        for (int i = 0; i < Walk[leg].points; ++i)
            loop.push_back(facing(from + along * (float(i) / float(Walk[leg].points)), PavementLevel, along));
    }
    return loop;
}

} // namespace scenes::layout
