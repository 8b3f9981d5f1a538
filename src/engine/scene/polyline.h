#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace engine {

/// Points in its object's frame, kept side by side instead of an object each: for a line or a rope
/// that has many points and moves them all every step. Like an object, each point is drawn part of the
/// way from where it stood before the last fixed step.
class Polyline : public Component {
public:
    Polyline(Object& object, std::vector<Vec3> points);

    int size() const { return static_cast<int>(local_.size()); }
    Vec3 local(int i) const { return local_[i]; }
    void setLocal(int i, Vec3 point);
    /// In the world.
    Vec3 point(int i) const { return transformPoint(object().matrix(), local_[i]); }
    /// Where it is drawn in this frame.
    Vec3 drawnPoint(int i) const;
    /// After a jump in a fixed step: draws the points where they are, not on their way.
    void snap() { before_ = local_; }

private:
    std::vector<Vec3> local_;
    /// `local_` as it was before the fixed step numbered `movedInStep_`.
    std::vector<Vec3> before_;
    std::uint64_t movedInStep_ = ~std::uint64_t{0};
};

/// A place that a rope or a ribbon passes through: an object, or one point of a polyline.
class Knot {
public:
    // Implicit, so that a list of objects is a list of knots.
    Knot(const Object& object) : object_(&object) {}
    Knot(const Polyline& line, int index) : line_(&line), index_(index) {}

    Vec3 position() const { return line_ ? line_->point(index_) : object_->position(); }
    Vec3 drawnPosition() const { return line_ ? line_->drawnPoint(index_) : object_->drawnPosition(); }

private:
    const Object* object_ = nullptr;
    const Polyline* line_ = nullptr;
    int index_ = 0;
};

/// Points `from` to `to` of a polyline, both included.
std::vector<Knot> knotsOf(const Polyline& line, int from, int to);

/// Each object of a range of them, in order.
template <class Objects>
std::vector<Knot> knotsThrough(const Objects& objects) {
    std::vector<Knot> knots;
    for (const Object& each : objects) knots.emplace_back(each);
    return knots;
}

} // namespace engine
