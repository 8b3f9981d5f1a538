/*
 * Turns a scene's renderers into sorted batches for one frame. Each renderer is measured into
 * `current_` and then calls back a `visit`, which files meshes as solid, blended or casting items
 * and hands the rest to `sprites`. At the end the items are sorted and merged into batches, whose
 * copies all lie in `instances`. Batches point at the renderers' meshes and materials rather than
 * copying them, so those must stay in place while the list is in use.
 */
#include "engine/render/draw_list.h"

#include "engine/render/render_world.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

namespace engine {
namespace {

/// Metres. Bounds are those of the last fixed step, and things are drawn up to a step behind it.
constexpr float StepMargin = 0.4f;

// Shapes count only once one has a weight other than 0, and a skin only if renderer and mesh both
// have one. What needs no posing can share a draw with its copies.
bool needsPosing(const MeshRenderer& renderer, const Mesh& mesh) {
    bool shaped = false;
    for (int shape = 0; shape < std::ssize(mesh.shapes); ++shape) shaped |= renderer.shapeWeight(shape) != 0;
    return shaped || !renderer.palette.empty() || (renderer.skin && !mesh.skin.empty());
}

/// A cut-out hides little through its holes, and is shaded wherever it is not hidden: it is drawn after
/// what is solid, so that what stands in front of it has already hidden it, and what stands behind it
/// is there to show through its holes. So is what fades, which dissolves.
bool cutOut(const DrawList::Batch& batch) {
    return batch.material->blend == Blend::Cutout || batch.opacity < 1;
}

/// Copies with equal keys can be one draw.
auto keyOf(const DrawList::Batch& batch) {
    // Compares the mesh itself, since `batch.mesh` is the address of one renderer's reference to
    // it. Unposed copies share `Unposed`, while posed ones start at places of their own and so
    // stay apart.
    return std::tuple(batch.mesh->get(), batch.material, batch.firstPosed, batch.mirrored, batch.opacity);
}

/// Of what fades before the eye, at that many metres ahead of it.
float opacityAt(const Material& material, const View::Clearing& clearing, float ahead) {
    // With `gone` at 1 m and `whole` at 3 m, something 2 m ahead gets 0.5. A `whole` of 0 turns
    // the fading off.
    if (material.beforeEye != BeforeEye::Fades || clearing.whole <= 0) return 1;
    return glm::smoothstep(clearing.gone, clearing.whole, ahead);
}

} // namespace

void DrawList::gather(Scene& scene, const View& view, const Lighting& lighting, float reach, int pixelsHigh) {
    begin(view, lighting, pixelsHigh);
    for (const Renderer* renderer : scene.system<RenderWorld>().renderers()) {
        if (!renderer->active() || !(renderer->layers & view.mask)) continue;
        const Bounds bounds = renderer->worldBounds();
        if (bounds.empty()) continue;
        current_ = standingOf(*renderer, bounds, view, lighting.shadowVolume);
        // A reach of 2 makes 100 m count as 50, both against `viewDistance` and when `visit` picks
        // a mesh by distance.
        current_.distance /= reach;
        if (current_.distance <= renderer->viewDistance && (current_.seen || current_.casts))
            renderer->accept(*this);
    }
    end();
}

void DrawList::gatherSamples(Scene& scene, const View& view, const Lighting& lighting, bool shadowed) {
    begin(view, lighting, 1);
    // A material can come up twice, once posed and once not.
    std::set<std::pair<const Material*, bool>> sampled;
    for (const Renderer* any : scene.system<RenderWorld>().renderers()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(any);
        if (!renderer || !renderer->mesh) continue;
        if (!sampled.emplace(renderer->material.get(), needsPosing(*renderer, *renderer->mesh)).second)
            continue;
        // Stands in for a measured standing, as `visit` is called directly, past the tests of
        // layer and distance. The huge `ahead` keeps fading materials at full opacity.
        current_ = {.distance = std::numeric_limits<float>::max(),
                    .depth = 0,
                    .ahead = std::numeric_limits<float>::max(),
                    .seen = true,
                    .shadowed = shadowed,
                    .casts = shadowed && renderer->castsShadow};
        visit(*renderer);
    }
    end();
}

void DrawList::begin(const View& view, const Lighting& lighting, int pixelsHigh) {
    instances.clear();
    posed.clear();
    // Has to be set before the first visit, which works out opacity from it.
    clearing_ = view.clearing(BeforeEye::Fades);
    sprites.begin(view, lighting, pixelsHigh);
}

void DrawList::end() {
    sprites.end();
    // Merging joins only neighbours, so equal keys must be brought together first. Blended items
    // keep their order by depth instead, and merge only where like ones happen to follow each
    // other.
    const auto byKey = [](const Item& item) { return keyOf(item.batch); };
    std::ranges::sort(solidItems_, {}, byKey);
    std::ranges::sort(casterItems_, {}, byKey);
    std::ranges::sort(blendedItems_, std::greater{}, [](const Item& item) { return item.batch.depth; });
    merge(solidItems_, solid);
    merge(blendedItems_, blended);
    merge(casterItems_, casters);
    // Batches come out of the merge in the order of their keys. They can be reordered freely, as
    // each carries its own `firstInstance`.
    std::ranges::sort(solid, {}, [](const Batch& batch) { return std::pair(cutOut(batch), batch.depth); });
}

DrawList::Standing DrawList::standingOf(const Renderer& renderer, const Bounds& bounds, const View& view,
                                        const std::optional<ShadowVolume>& shadows) {
    // The margin serves only the tests against the frustum and the shadows; distances use the
    // bounds as they are.
    const Bounds box = bounds.grown(StepMargin);
    // In a view without shadows nothing lies beyond their reach.
    const bool shadowed = !shadows || shadows->frustum.touches(box);
    // For depth, half the size is added to the absolute offset on each axis, which gives the far
    // corner: an offset of (2, -3, 0) and a size of (2, 2, 0) give (3, 4, 0), which is 5 m.
    return {.distance = view.apparentDistance(bounds),
            .depth = glm::length(glm::abs(bounds.centre() - view.eye.position) + bounds.size() / 2.0f),
            .ahead = view.nearestAhead(bounds),
            .seen = view.frustum.touches(box),
            .shadowed = shadowed,
            .casts = shadows && shadowed && renderer.castsShadow && shadows->matters(box, view)};
}

void DrawList::visit(const MeshRenderer& renderer) {
    const MeshRef& mesh = renderer.meshAt(current_.distance);
    if (!mesh || mesh->indices.empty() || !renderer.material) return;
    const Material& material = *renderer.material;
    const bool blends = material.blend == Blend::Alpha || material.blend == Blend::Additive;
    // Blended things cast no shadow, so an unseen one is dropped before the cost of posing it. An
    // unseen solid one may still cast.
    if (blends && (!current_.seen || material.color.a <= 0)) return;

    int firstPosed = Unposed;
    if (needsPosing(renderer, *mesh)) {
        firstPosed = static_cast<int>(posed.size());
        appendPosed(renderer, *mesh, posed);
    }
    const Mat4& matrix = renderer.object().drawnMatrix();
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles, so such copies need a batch of their own.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const float opacity = opacityAt(material, clearing_, current_.ahead);
    const Item item{{.mesh = &mesh,
                     .material = &material,
                     .firstPosed = firstPosed,
                     .mirrored = mirrored,
                     .shadowed = current_.shadowed,
                     .depth = current_.depth,
                     .opacity = opacity},
                    &matrix};
    // One item may go into both lists and then shares its posed vertices. What has faded to 0
    // leaves the picture but still casts its shadow.
    if (current_.seen && opacity > 0) (blends ? blendedItems_ : solidItems_).push_back(item);
    if (current_.casts && !blends) casterItems_.push_back(item);
}

void DrawList::visit(const LineRenderer& line) {
    if (current_.seen) sprites.add(line);
}

void DrawList::visit(const TrailRenderer& trail) {
    if (current_.seen) sprites.add(trail);
}

void DrawList::visit(const ParticleRenderer& particles) {
    if (current_.seen) sprites.add(particles);
}

/// Makes one batch of each run of like items, and uses the items up.
void DrawList::merge(std::vector<Item>& items, std::vector<Batch>& batches) {
    batches.clear();
    for (const Item& item : items) {
        // The three merges append to the same `instances`: after 5 solid copies, the first blended
        // batch starts at 5.
        if (batches.empty() || keyOf(batches.back()) != keyOf(item.batch))
            batches.emplace_back(item.batch).firstInstance = static_cast<int>(instances.size());
        Batch& batch = batches.back();
        batch.depth = std::min(batch.depth, item.batch.depth);
        batch.shadowed |= item.batch.shadowed;
        ++batch.instanceCount;
        // GLM stores columns, so the transpose makes rows addressable. The fourth is left out,
        // being (0, 0, 0, 1) for a matrix without perspective.
        const Mat4 rows = glm::transpose(*item.matrix);
        instances.push_back({rows[0], rows[1], rows[2]});
    }
    items.clear();
}

} // namespace engine
