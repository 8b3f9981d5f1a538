/*
 * Moves and draws points the way objects do, with one step number for the whole line instead of
 * one for each point.
 */
#include "engine/scene/polyline.h"

#include "engine/math/easing.h"
#include "engine/scene/scene.h"

namespace engine {

Polyline::Polyline(Object& object, std::vector<Vec3> points)
    : Component(object), local_(std::move(points)), before_(local_) {}

void Polyline::setLocal(int i, Vec3 point) {
    if (local_[i] == point) return;
    const Clock& clock = scene().clock;
    if (!clock.inFixedStep()) {
        before_[i] = point; // What a frame sets is drawn as it is.
    } else if (movedInStep_ != clock.step()) {
        // Copies every point once, at the first change in a step, so points that stay put blend
        // between equal values.
        before_ = local_;
        movedInStep_ = clock.step();
    }
    local_[i] = point;
}

Vec3 Polyline::drawnPoint(int i) const {
    const Clock& clock = scene().clock;
    const Vec3 local =
        movedInStep_ == clock.step() ? blend(before_[i], local_[i], clock.stepFraction()) : local_[i];
    // The object's drawn matrix may itself be part of the way, so both motions combine.
    return transformPoint(object().drawnMatrix(), local);
}

std::vector<Knot> knotsOf(const Polyline& line, int from, int to) {
    std::vector<Knot> knots;
    for (int i = from; i <= to; ++i) knots.emplace_back(line, i);
    return knots;
}

} // namespace engine
