#pragma once

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/state/game.h"

namespace game {

/// A line is this many straight pieces from the hand to the kite.
constexpr int LineSegments = 20;

/// The rows of the sag table, by line length.
enum class Sag { Straight, Under10, Under25, Under50, Under75, Longer };

Sag sagOf(float length);

/// Lays a line along a flight axis: it sags by its length, and its belly swings round under a pull.
class LineShape {
public:
    struct Links {
        const Object& eixoIni; ///< The axis's pivot.
        const Object& eixoFim; ///< Its kite point.
        /// The frame of the points, beside the pivot. It is stretched along z to the line's length.
        Object& linT;
        /// `LineSegments + 1` points in that frame, from the hand at 0 to the kite.
        Polyline& col;
        Renderer& linR;
        Collider& cols;
    };

    explicit LineShape(const Links& links) : links_(links) {}

    /// Neither seen nor touched, and straight for the next launch.
    void takeDown();
    void lay(bool pulling, float dt);
    /// For the steps to come.
    void chooseSag(Sag sag, bool taut);

private:
    void sag(float dt);
    void roll(float axisRoll, bool pulling, float dt);

    Links links_;
    Sag sag_ = Sag::Straight;
    bool taut_ = false;
    float rotZ_ = 0; ///< The roll of the line's belly, in degrees.
};

} // namespace game
