#pragma once

#include "art/district/atlas.h"
#include "art/district/plan.h"
#include "art/district/textures.h"
#include "engine/math/random.h"

#include <utility>

namespace art {

using plan::Plot;

/// What a collision mesh is made of. `ViewOnly` stops nothing: it only keeps the view out of what is drawn
/// where nobody can walk, from crowns, awnings and signs to eaves, balconies and the tops of roofs.
enum class Solid { Earth, Paved, Wall, Wood, ViewOnly };
constexpr int SolidCount = 5;

/// The meshes of one square of the district, which are drawn or left out together.
struct Chunk {
    MeshBuilder shell;
    MeshBuilder trim;
    MeshBuilder leaves;
    MeshBuilder smallLeaves;
};

/// Where the district is modelled. Each call hands out the builder for one kind of mesh, set to the
/// current frame. Things are modelled with their front toward -z.
class Site {
public:
    static constexpr int ChunksAcross = 5;

    /// Keeps the sky clear for those who fly kites from `flyers`, and the ground clear at `reserved`.
    explicit Site(std::vector<Vec3> flyers = {}, std::vector<Vec3> reserved = {})
        : flyers_(std::move(flyers)), reserved_(std::move(reserved)) {}

    /// The same district every time.
    Random random{2024};

    /// Calls `model` with the frame moved to a place within the current one.
    template <class Model>
    void at(const Pose& pose, Model&& model) {
        const Pose outer = std::exchange(frame_, frame_ * pose);
        model();
        frame_ = outer;
    }
    template <class Model>
    void at(Vec3 position, float yaw, Model&& model) {
        at({position, euler(0, yaw, 0)}, model);
    }

    /// What is seen from any distance.
    MeshBuilder& shell(const Cell& cell, Color colour = color::White);
    /// What is seen only from near by.
    MeshBuilder& trim(const Cell& cell, Color colour = color::White);
    /// The same two for cut-outs, which show from both sides.
    MeshBuilder& leaves(const Cell& cell, Color colour = color::White);
    MeshBuilder& smallLeaves(const Cell& cell, Color colour = color::White);
    /// Its texture is laid on afterwards, from above.
    MeshBuilder& ground(Ground kind, Color colour = color::White);
    MeshBuilder& solid(Solid kind);
    /// A box of the current frame that the view stays out of, though it stops nothing, as round leaves and
    /// awnings. It has a floor, since a view can come from below.
    void keepViewOut(const Plot& plot, float bottom, float top);

    /// How high something solid may stand on a plot of the current frame without being in a line's way.
    float headroom(const Plot& plot) const;
    float headroom(float radius) const { return headroom(Plot{}.grown(radius)); }
    /// Whether nothing is reserved this near to the current frame's origin.
    bool isFree(float radius) const;

    std::array<Chunk, std::size_t{ChunksAcross} * ChunksAcross> chunks;
    std::array<MeshBuilder, GroundCount> grounds;
    std::array<MeshBuilder, SolidCount> solids;

private:
    Chunk& chunkHere();
    MeshBuilder& prepared(MeshBuilder& builder, UvRect uv, Color colour) const;
    float ceilingAt(Vec3 point) const;

    std::vector<Vec3> flyers_;
    std::vector<Vec3> reserved_;
    Pose frame_;
};

} // namespace art
