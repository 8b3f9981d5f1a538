#include "drive/driver.h"

namespace drive {

float Driver::near(float metres) {
    draw();
    const DistanceMap distances = screen().drawer.distances();
    if (distances.metres.empty()) throw Refusal("no camera draws the picture");
    return distances.shareNearerThan(metres);
}

} // namespace drive
