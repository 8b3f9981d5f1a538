#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/graphics.h"

#include <initializer_list>
#include <span>

using cairo_t = struct _cairo; // NOLINT(bugprone-reserved-identifier): the name is Cairo's.

namespace art {

using namespace engine;

struct GradientStop {
    float at;
    Color color;
};

/// Paints a picture with smooth shapes. Shapes add to a path, which a fill, stroke or clip then uses up.
/// x runs right and y down from the top left; angles are degrees, clockwise from +x.
class Painter {
public:
    /// A clear picture of `pixels`, whose sides measure `units` (its pixels, if zero).
    explicit Painter(IVec2 pixels, Vec2 units = {});
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    Painter& moveTo(Vec2 point);
    Painter& lineTo(Vec2 point);
    Painter& curveTo(Vec2 control1, Vec2 control2, Vec2 end);
    Painter& arc(Vec2 centre, float radius, float from, float to);
    Painter& close();
    Painter& line(Vec2 from, Vec2 to) { return moveTo(from).lineTo(to); }
    Painter& rect(Vec2 corner, Vec2 size, float cornerRadius = 0);
    Painter& circle(Vec2 centre, float radius) { return ellipse(centre, Vec2(radius)); }
    Painter& ellipse(Vec2 centre, Vec2 radii);
    Painter& polygon(std::span<const Vec2> corners);
    Painter& polygon(std::initializer_list<Vec2> corners) {
        return polygon({corners.begin(), corners.size()});
    }
    /// With one point straight up.
    Painter& star(Vec2 centre, int points, float outerRadius, float innerRadius);
    /// The outlines of a text, with its ink centred on a point and squeezed to `maxWidth` if wider.
    Painter& text(std::string_view text, Vec2 centre, float size, ui::Font font, float maxWidth = 1e9f);

    void fill(Color color);
    void fillLinear(Vec2 from, Vec2 to, std::initializer_list<GradientStop> stops);
    void fillRadial(Vec2 centre, float radius, std::initializer_list<GradientStop> stops);
    /// With round ends and joints.
    void stroke(Color color, float width);
    /// Fills the path over an outline that shows `width` outside it.
    void fillOutlined(Color color, Color outline, float width);
    /// Makes the inside of the path clear.
    void erase();
    /// Until `restore`, nothing is painted outside the path.
    void clip();
    /// Covers everything inside the clip.
    void wash(Color color);

    /// Remembers the transform and the clip, for `restore` to bring back.
    void save();
    void restore();
    void translate(Vec2 offset);
    void rotate(float angle);
    void scale(Vec2 factors);

    /// For what the calls above cannot do.
    cairo_t* cairo() const { return cairo_; }

    /// Clear pixels take their neighbours' colour, so that filtering leaves no dark fringe.
    Bitmap finish() const;

private:
    cairo_t* cairo_;
};

} // namespace art
