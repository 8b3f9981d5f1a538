/*
 * Builds the meshes of two kite cuts with their blend shapes, and sets up the objects that draw
 * them. The model functions turn an Outline into geometry; withShapes runs one of them on the
 * plain outline and on a changed copy for each Reshape, and keeps the differences vertex by
 * vertex. That holds only while both outlines give the same vertices in the same order. addKite
 * draws a kite as one coarse mesh whose sole shape is the bend, while addShapeableKites splits
 * finer models into parts with a shape for each adjustment.
 */
#include "art/kites/kite_model.h"

#include "art/common/mesh_builder.h"
#include "art/kites/outline.h"

#include <utility>

namespace art {
namespace {

constexpr float SparRadius = 0.008f;
/// Cells across and down each panel of a sail.
constexpr IVec2 FarDetail{6, 2}, CloseDetail{12, 6};

/// The ribs by name.
enum { Nose, Upper, Lower, Foot };

/// Changes an outline as one blend shape does at full weight.
using Reshape = void (*)(Outline&);

constexpr Reshape Flex = [](Outline& cut) { cut.flex = 1; };
// Only the top of the spine and the paper of the nose read `beak`, so on a sail this shape moves
// nothing.
constexpr Reshape LongBeak = [](Outline& cut) { cut.beak = 0.3f; };

// The place in the list is the number of the shape, so Flex must stay first to match
// kite::FlexShape. Shape 1, for instance, lifts the upper spar from 0.145 to 0.255.
constexpr std::array<Reshape, 10> PipaShapes{
    Flex,
    [](Outline& cut) { cut.ribs[Upper].height += 0.11f; },
    [](Outline& cut) { cut.ribs[Upper].height -= 0.04f; },
    [](Outline& cut) { cut.ribs[Upper].halfSpan += 0.18f; },
    [](Outline& cut) { cut.ribs[Upper].droop += 0.13f, cut.ribs[Nose].swell += 0.1f; },
    [](Outline& cut) { cut.ribs[Lower].height += 0.1f; },
    [](Outline& cut) { cut.ribs[Lower].height -= 0.05f; },
    [](Outline& cut) { cut.ribs[Lower].droop += 0.2f, cut.ribs[Lower].swell -= 0.03f; },
    [](Outline& cut) { cut.ribs[Lower].halfSpan -= 0.2f; },
    LongBeak};

// A negative droop lifts the ends above the middle: shape 1 takes the wing tips from 0.2 - 0.19 =
// 0.01 up to 0.25. The last shape replaces the whole foot rib and so resets its swell and hasSpar,
// which are at their defaults in RaiaOutline as well.
constexpr std::array<Reshape, 7> RaiaShapes{
    Flex,
    [](Outline& cut) { cut.ribs[Upper].droop -= 0.24f; },
    [](Outline& cut) { cut.ribs[Upper].droop += 0.04f; },
    [](Outline& cut) { cut.ribs[Upper].halfSpan += 0.19f; },
    [](Outline& cut) { cut.ribs[Nose].swell += 0.09f, cut.ribs[Upper].swell += 0.13f; },
    [](Outline& cut) { cut.ribs[Nose].height += 0.26f, cut.ribs[Nose].swell -= 0.05f; },
    [](Outline& cut) { cut.ribs[Foot] = {.height = -0.62f, .halfSpan = 0.36f, .droop = -0.16f}; }};

/// Off the flat: the wings sweep back, and draw in as they do.
Vec3 bent(const Outline& cut, Vec2 point) {
    // Squaring x bends both wings alike and leaves the spine straight at SailDepth. At x = 0.47
    // this is 0.22: without flex the point lies 0.044 beyond the spine in z, and at full flex 0.21
    // beyond it and drawn in to x = 0.43.
    const float reach = point.x * point.x;
    return {point.x * (1 - 0.4f * cut.flex * reach), point.y,
            kite::SailDepth + reach * (0.2f + 0.75f * cut.flex)};
}

Vec2 paperAt(Vec2 point) {
    return onSheet(point) / 2.0f + 0.5f;
}

void modelSail(MeshBuilder& builder, const Outline& cut, IVec2 detail) {
    for (int panel = 0; panel < Outline::Panels; ++panel)
        builder.surface(detail, [&](float u, float v) { return bent(cut, cut.at(panel, 2 * u - 1, v)); });
    // Bent positions match the flat cut in x and y only while flex is 0, as in both plain
    // outlines. The changed outlines may differ, since withShapes takes only positions from them.
    for (Vertex& vertex : builder.mesh().vertices) vertex.uv = paperAt(Vec2(vertex.position));
}

/// A cane on the flyer's side of the paper. `out` is square to it, in the plane of the sail.
void modelSpar(MeshBuilder& builder, int lengths, Vec3 out, const std::function<Vec3(float)>& point) {
    builder.surface({lengths, 3}, [&](float along, float round) {
        // The cosine less 1 is 0 where the ring starts and negative elsewhere, so the cane touches
        // the paper along one line and has all its thickness on one side of it.
        const float angle = 2 * Pi * round;
        return point(along) + (out * std::sin(angle) + axis::Forward * (std::cos(angle) - 1)) * SparRadius;
    });
}

void modelSpars(MeshBuilder& builder, const Outline& cut, IVec2 detail) {
    // Every design has its spine painted down the middle, which is where the canes take their colour.
    builder.uv = {Vec2(0.5f), Vec2(0.5f)};
    // At x = 0 `bent` adds no curve, so a single length is enough for the spine.
    modelSpar(builder, 1, axis::Right, [&](float along) {
        return bent(cut, {0, glm::mix(cut.ribs[Nose].height + cut.beak, cut.ribs[Foot].height, along)});
    });
    // The spars decide how many vertices there are, so a Reshape must leave hasSpar as it was.
    for (const Rib& rib : cut.ribs)
        if (rib.hasSpar)
            modelSpar(builder, detail.x, axis::Up,
                      [&](float along) { return bent(cut, rib.at(2 * along - 1)); });
}

/// A spearhead of paper that grows out of the nose with the spine.
void modelBeak(MeshBuilder& builder, const Outline& cut, IVec2 /*detail*/) {
    // Starting 0.03 below the nose gives the piece some size even without a beak. For PipaOutline
    // it runs from 0.45 to 0.48, or to 0.78 with LongBeak, and its tip stays level with the top of
    // the spine.
    const float foot = cut.ribs[Nose].height - 0.03f, length = cut.beak + 0.03f;
    const auto corner = [&](float x, float y) { return bent(cut, Vec2(0, foot) + Vec2(x, y) * length); };
    builder.uv = {Vec2(0.3f), Vec2(0.7f)};
    builder.quad(corner(-0.36f, 0.35f), corner(0, 1), corner(0.36f, 0.35f), corner(0, 0));
}

void modelKite(MeshBuilder& builder, const Outline& cut, IVec2 detail) {
    // The sail must come first: modelSail sets the texture coordinates of all vertices in the
    // builder, and would overwrite those of the spars.
    modelSail(builder, cut, detail);
    modelSpars(builder, cut, detail);
}

using Model = void (*)(MeshBuilder&, const Outline&, IVec2);

/// Models a part once as it is, and once more for each blend shape.
MeshRef withShapes(Model model, const Outline& cut, IVec2 detail, std::span<const Reshape> shapes) {
    MeshBuilder builder;
    model(builder, cut, detail);
    Mesh& mesh = builder.mesh();
    for (const Reshape reshape : shapes) {
        // Each shape starts from the plain outline, so its offsets hold its own change and none of
        // the shapes before it.
        Outline changed = cut;
        reshape(changed);
        MeshBuilder target;
        model(target, changed, detail);
        std::vector<Vec3>& offsets = mesh.shapes.emplace_back().offsets;
        for (const Vertex& moved : target.mesh().vertices) {
            // Widens the box to hold each shape at full weight, not just the kite at rest.
            mesh.bounds.include(moved.position);
            // The size before the push is the index of the matching vertex in the plain mesh.
            offsets.push_back(moved.position - mesh.vertices[offsets.size()].position);
        }
    }
    return builder.finish();
}

struct KiteMeshes {
    explicit KiteMeshes(Library& /*library*/) {}

    MeshRef pipa = withShapes(modelKite, PipaOutline, FarDetail, std::array{Flex});
    MeshRef raia = withShapes(modelKite, RaiaOutline, FarDetail, std::array{Flex});
};

struct ShapeableMeshes {
    explicit ShapeableMeshes(Library& /*library*/) {}

    MeshRef pipaSail = withShapes(modelSail, PipaOutline, CloseDetail, PipaShapes);
    MeshRef pipaSpars = withShapes(modelSpars, PipaOutline, CloseDetail, PipaShapes);
    // Lengthening is shape 1 here but shape 9 on the spars, so both weights have to be set for
    // paper and spine to grow together.
    MeshRef pipaBeak = withShapes(modelBeak, PipaOutline, CloseDetail, std::array{Flex, LongBeak});
    MeshRef raiaSail = withShapes(modelSail, RaiaOutline, CloseDetail, RaiaShapes);
    MeshRef raiaSpars = withShapes(modelSpars, RaiaOutline, CloseDetail, RaiaShapes);
};

/// Gives a kite the outline that its design was cut for.
class OutlineByDesign : public Component {
public:
    OutlineByDesign(Object& object, MeshRenderer& renderer, const KiteMeshes& meshes)
        : Component(object), renderer_(renderer), meshes_(meshes) {}

    void lateFrame(float /*dt*/) override { refresh(); }
    void onActiveChanged(bool /*active*/) override { refresh(); }

private:
    void refresh() {
        // Read through the renderer each time, so a new material is noticed as well as a new
        // texture. The renderer must have a material.
        const Texture* design = renderer_.material->texture.get();
        // Remembers the design even when it is null. A null design keeps the present mesh, and the
        // next real one counts as new.
        if (design == std::exchange(design_, design) || !design) return;
        renderer_.mesh = isRaiaDesign(*design) ? meshes_.raia : meshes_.pipa;
    }

    MeshRenderer& renderer_;
    const KiteMeshes& meshes_;
    const Texture* design_ = nullptr;
};

} // namespace

MaterialRef makeKitePaper(TextureRef design) {
    return makeMaterial(
        {.texture = std::move(design), .shading = Shading::Paper, .twoSided = true, .fogged = false});
}

MeshRenderer& addKite(Object& object, Library& library, MaterialRef paper) {
    const auto& meshes = library.kit<KiteMeshes>();
    auto& renderer = object.add<MeshRenderer>(meshes.pipa, std::move(paper));
    renderer.castsShadow = false;
    object.add<OutlineByDesign>(renderer, meshes);
    return renderer;
}

ShapeableKites addShapeableKites(Object& parent, Library& library) {
    constexpr int FirstPattern = 24;
    const auto& meshes = library.kit<ShapeableMeshes>();
    const TextureRef& pattern = library.kit<KiteDesigns>().patterns[FirstPattern];
    // Two materials with one pattern, so that the nose can be given another design than the sails.
    // Both sails share the first.
    const MaterialRef sail = makeKitePaper(pattern), beak = makeKitePaper(pattern);
    const MaterialRef cane = makeMaterial({.color = rgb(0xC8924E), .twoSided = true});
    // The return type has to be spelled out: plain `auto` would return a copy, and the references
    // in ShapeableKites need the renderer itself.
    const auto part = [](Object& model, const MeshRef& mesh, const MaterialRef& material) -> MeshRenderer& {
        auto& renderer = model.add<MeshRenderer>(mesh, material);
        renderer.castsShadow = false;
        return renderer;
    };
    Object& pipa = parent.child("ShapeablePipa");
    Object& raia = parent.child("ShapeableRaia");
    raia.hide();
    return {.pipa = pipa,
            .raia = raia,
            .pipaSkin = part(pipa, meshes.pipaSail, sail),
            .vPipaSkin = part(pipa, meshes.pipaSpars, cane),
            .ePipaSkin = part(pipa, meshes.pipaBeak, beak),
            .raiaSkin = part(raia, meshes.raiaSail, sail),
            .vRaiaSkin = part(raia, meshes.raiaSpars, cane),
            .matPip = sail,
            .matBic = beak};
}

} // namespace art
