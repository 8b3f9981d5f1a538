/*
 * Lays the faces that larger models are put together from, in whatever frame, colour and texture
 * the builder is set to. Outlines run clockwise from above, and `band` joins two of them point by
 * point, which gives walls, kerbs or rings according to the heights. The ground shades lay such
 * faces and then clear the outer vertices by their position in the mesh, so they depend on the
 * order in which `band` and `fill` add them.
 */
#include "art/district/shapes.h"

namespace art {
namespace {

constexpr Color ContactShade = rgb(0x1C1830, 0.36f);
/// Above the ground and whatever is painted on it.
constexpr float ShadeHeight = 0.035f;

// South-west, north-west, north-east, south-east. `hipRoof` matches its peaks to this order, and
// `rounded` its starting angle.
Outline cornersOf(const Plot& plot) {
    return {plot.min, {plot.min.x, plot.max.y}, plot.max, {plot.max.x, plot.min.y}};
}

/// Makes clear the vertices from `first` on that `isOuter` picks by their order.
template <class Picker>
void fadeOut(MeshBuilder& builder, std::size_t first, Picker&& isOuter) {
    // The mesh may already hold shade from other things, so the order is counted from `first`.
    std::vector<Vertex>& vertices = builder.mesh().vertices;
    for (std::size_t i = first; i < vertices.size(); ++i)
        if (isOuter(i - first)) vertices[i].color.a = 0;
}

} // namespace

// 0 points along +z and 90 along +x; the result has length 1.
Vec3 bearing(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

void panel(MeshBuilder& builder, Vec3 foot, Vec2 size) {
    const Vec3 half{size.x / 2, 0, 0};
    const Vec3 up{0, size.y, 0};
    builder.quad(foot - half, foot - half + up, foot + half + up, foot + half);
}

void mat(MeshBuilder& builder, const Plot& plot, float height) {
    builder.quad(lift(plot.min, height), {plot.min.x, height, plot.max.y}, lift(plot.max, height),
                 {plot.max.x, height, plot.min.y});
}

void sides(MeshBuilder& builder, const Plot& plot, float bottom, float top) {
    const Outline corners = cornersOf(plot);
    band(builder, corners, bottom, corners, top);
}

void block(MeshBuilder& builder, const Plot& plot, float bottom, float top) {
    sides(builder, plot, bottom, top);
    mat(builder, plot, top);
}

// The lathe turns about y, so it is tipped by 90 degrees before it is aimed along the bar. The
// ends must differ, or there is no direction to aim in.
void stick(MeshBuilder& builder, Vec3 from, Vec3 to, float radius, int faces) {
    builder.within({from, lookRotation(to - from) * euler(90, 0, 0)}, [&] {
        builder.lathe({{radius, glm::distance(from, to)}, {radius, 0}}, faces);
    });
}

void hipRoof(MeshBuilder& builder, const Plot& eaves, float bottom, float top, float ridge) {
    const Outline corners = cornersOf(eaves);
    const Vec3 west = lift(eaves.centre() - Vec2(ridge / 2, 0), top);
    const Vec3 east = lift(eaves.centre() + Vec2(ridge / 2, 0), top);
    // The peak above each corner, in the order of `cornersOf`. West and east sides get the same
    // peak twice and become triangles; the north and south ones become four-sided slopes. With a
    // ridge of 0 all peaks are equal, and so all four sides are triangles.
    const std::array peaks{west, west, east, east};
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const Vec3 left = lift(corners[next], bottom);
        const Vec3 right = lift(corners[side], bottom);
        if (peaks[side] == peaks[next]) {
            builder.triangle(left, peaks[side], right);
            continue;
        }
        // Mapped by position, so that the rows of tiles stay straight.
        const Vec3 normal = glm::cross(peaks[next] - left, right - left);
        // Only slopes that run along x get here, so the division is by the length of the eaves.
        // With eaves of 10 and a ridge of 4, the upper corners fall at 0.3 and 0.7 instead of
        // being stretched out to 0 and 1.
        const auto corner = [&](Vec3 point, float v) {
            return builder.vertex(point, normal, {(point.x - left.x) / (right.x - left.x), v});
        };
        const std::array at{corner(left, 1), corner(peaks[next], 0), corner(peaks[side], 0),
                            corner(right, 1)};
        builder.face(at[0], at[1], at[2]);
        builder.face(at[0], at[2], at[3]);
    }
}

void stripe(MeshBuilder& builder, Vec2 from, Vec2 to, float width, float height) {
    // The two points must differ, as a zero vector cannot be normalized.
    const Vec2 along = glm::normalize(to - from);
    const Vec2 right = Vec2(along.y, -along.x) * (width / 2);
    builder.quad(lift(from - right, height), lift(to - right, height), lift(to + right, height),
                 lift(from + right, height));
}

// Draws the corners in by `radius` and sets a quarter circle about each. It gives 16 points
// whatever the size, so any two of these outlines can be joined by `band`. The radius must not
// exceed half the shorter side, or the shrunken plot turns inside out.
Outline rounded(const Plot& plot, float radius) {
    constexpr int Steps = 3;
    Outline outline;
    // The first corner is the south-west one, whose arc goes from south, 180, to west, 270.
    float yaw = 180;
    for (const Vec2 centre : cornersOf(plot.grown(-radius))) {
        for (int step = 0; step <= Steps; ++step) {
            const Vec3 out = bearing(yaw + 90 * float(step) / Steps);
            outline.push_back(centre + Vec2(out.x, out.z) * radius);
        }
        yaw += 90;
    }
    return outline;
}

Outline oval(Vec2 centre, Vec2 radii, int points, float wobble) {
    Outline outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * Pi * float(i) / float(points);
        // Whole multiples of the angle make the end meet the start. The waves add up to at most
        // 1.6, so a wobble under 0.625 keeps the reach above 0.
        const float reach = 1 + wobble * (std::sin(3 * angle + 1) + 0.6f * std::sin(5 * angle));
        outline.push_back(centre + Vec2(std::sin(angle), std::cos(angle)) * radii * reach);
    }
    return outline;
}

// A fan about the mean of the points. The hub goes in before the rim, which the round shade relies
// on to find it. No point may lie on the centre, since its texture place comes from its direction.
void fill(MeshBuilder& builder, const Outline& outline, float height) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    Vec2 centre{};
    for (const Vec2 point : outline) centre += point / float(count);
    const std::uint32_t hub = builder.vertex(lift(centre, height), axis::Up, Vec2(0.5f));
    for (const Vec2 point : outline)
        builder.vertex(lift(point, height), axis::Up, 0.5f + glm::normalize(point - centre) / 2.0f);
    // The remainder joins the last point to the first.
    for (std::uint32_t i = 0; i < count; ++i) builder.face(hub, hub + 1 + i, hub + 1 + (i + 1) % count);
}

// Both outlines must start at matching points, and `inner` needs at least as many as `outer`,
// whose size sets the loop. The outer points form each quad's bottom edge.
void band(MeshBuilder& builder, const Outline& outer, float outerHeight, const Outline& inner,
          float innerHeight) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        builder.quad(lift(outer[next], outerHeight), lift(inner[next], innerHeight),
                     lift(inner[i], innerHeight), lift(outer[i], outerHeight));
    }
}

void groundShade(Site& site, const Plot& plot, float reach) {
    MeshBuilder& builder = site.ground(Ground::Shade, ContactShade);
    const std::size_t first = builder.mesh().vertices.size();
    // A ring only: the ground under the plot itself gets no shade. It is darkest at the foot and
    // clear at `reach`.
    band(builder, cornersOf(plot.grown(reach)), ShadeHeight, cornersOf(plot), ShadeHeight);
    // A quad's bottom edge is its last two vertices.
    fadeOut(builder, first, [](std::size_t index) { return index % 4 >= 2; });
}

void groundShade(Site& site, float radius) {
    MeshBuilder& builder = site.ground(Ground::Shade, ContactShade);
    const std::size_t first = builder.mesh().vertices.size();
    fill(builder, oval({}, Vec2(radius), 7), ShadeHeight);
    // Vertex 0 is the hub, which stays dark; the seven on the rim turn clear.
    fadeOut(builder, first, [](std::size_t index) { return index > 0; });
}

} // namespace art
