#pragma once

#include "art/common/mesh_builder.h"
#include "art/people/bones.h"
#include "art/people/looks.h"

#include <optional>

namespace art {

enum class Detail { Near, Middle, Far };

struct Paint {
    Color color = color::White;
    /// See `Vertex::tint`.
    std::uint32_t tint = 0;

    bool operator==(const Paint&) const = default;
};

/// The colour that each person has for a part, times `tone`.
constexpr Paint dyed(Dye part, Color tone) {
    return {tone, static_cast<std::uint32_t>(part) + 1};
}
constexpr Paint dyed(Dye part, float tone = 1) {
    return dyed(part, shade(color::White, tone));
}
constexpr Paint Skin = dyed(Dye::Skin);
constexpr Paint Cotton{rgb(0xF6F3EA)};
constexpr Paint Charcoal{rgb(0x25232A)};

/// The paint of a face, by where its middle is.
using Pattern = std::function<Paint(Vec3)>;
/// The bones that move a point.
using Rigging = BoneWeights (*)(Vec3);

/// A level slice through a limb or the trunk: a rounded outline about (x, y, z).
struct Section {
    float y;
    /// From the middle to the sides, the front and the back.
    float width, front, back;
    /// The simplest mesh that still has this slice.
    Detail keptTo = Detail::Far;
    float x = 0;
    float z = 0;
    /// Degrees by which the +x side is raised.
    float tilt = 0;

    /// `angle` is in degrees from the front. A squareness of 2 is an ellipse.
    Vec3 point(float angle, float squareness) const;
    Section padded(float by) const;
};

/// Sections from the top down.
using Profile = std::vector<Section>;

Section sectionAt(const Profile& profile, float y);
/// The part from the first height down to the last, with a section at each height and padding all round.
Profile cut(const Profile& profile, std::initializer_list<float> heights, float padding = 0);

/// Models a skinned person. Each shape takes the rigging and the pattern that are set when it is added.
class Sculptor {
public:
    /// A run of the mesh's indices.
    struct Patch {
        std::size_t first, end;
    };
    struct Grid {
        int columns, rows;
        /// The last column joins the first.
        bool round = true;
    };

    explicit Sculptor(Detail detail) : detail(detail) {}

    const Detail detail;
    Rigging rigging = nullptr;
    Pattern pattern;

    void use(Paint paint) {
        pattern = [paint](Vec3) { return paint; };
    }
    bool near() const { return detail == Detail::Near; }
    bool far() const { return detail == Detail::Far; }
    int choose(int near, int middle, int far) const;

    /// Smooth quads through `point(u, v)`, both in 0..1. Seen from outside, u runs right and v down.
    Patch sheet(Grid grid, const std::function<Vec3(float u, float v)>& point);
    /// Smooth quads round those sections that this level of detail keeps, through `point(section, angle)`.
    Patch wrap(const Profile& profile, int sides, const std::function<Vec3(const Section&, float)>& point);
    /// A tube through those same sections, as they are.
    Patch loft(const Profile& profile, int sides, float squareness = 2, const Pose& frame = {});
    /// Adds what `model` builds.
    void shapes(const std::function<void(MeshBuilder&)>& model);
    /// Calls `model` for the right side, and mirrors what it added onto the left.
    void onBothSides(const std::function<void()>& model);

    /// A point of a print, and the bones that move it if not the rigging's.
    struct Mark {
        Vec2 at;
        std::optional<BoneWeights> weights;
    };
    /// Lays a strip on the front (`facing` 1) or the back (-1) of a patch, `lift` metres off it. u runs
    /// along the strip from -1 to 1, and v across it from 0 to 1.
    void print(Patch onto, float facing, float lift, IVec2 cells,
               const std::function<Mark(float u, float v)>& mark);
    /// Where a ray from inside leaves the patch, with the normal there.
    Vertex exit(Patch patch, Vec3 from, Vec3 direction) const;

    /// The vertices so far, for touching up.
    std::span<Vertex> vertices() { return mesh_.vertices; }
    MeshRef finish();

private:
    std::uint32_t add(Vec3 position, Vec3 normal, Paint paint, const BoneWeights& weights);
    /// Faces the way of its corners' normals; left out if it has no area.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mesh mesh_;
};

} // namespace art
