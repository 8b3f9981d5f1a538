/*
 * Turns lines, trails and particles into camera-facing strips of vertices, and those into indexed
 * batches by texture. Calls go `begin`, then any number of `add`, then `end`; the indices and
 * batches are those of the previous round until `end` rebuilds them. Lines and trails pass through
 * `knots_`, are smoothed into `curve_` and widened by `addRibbon`, while each particle becomes a
 * single quad. Strips and batches point at the texture reference inside a material, so the
 * materials must stay alive while the batches are in use.
 */
#include "engine/render/sprite_list.h"

#include "engine/math/easing.h"

#include <algorithm>

namespace engine {
namespace {

/// Pixels added to each side of a ribbon, over which its edge fades.
constexpr float Feather = 0.75f;
/// A curve is cut into pieces until it strays from them by less than this many pixels.
constexpr float Flatness = 0.25f;
// Bounds the vertices that one stretch between knots can cost, however near the camera it is.
constexpr int MostPieces = 6;
constexpr float SmallestParticlePixels = 2;
/// The share of a particle's life after which it fades.
constexpr float FadeFrom = 0.55f;

// Glow takes away alpha but not colour: at an alpha of 0.5 and a glow of 1 the colour is halved
// and the alpha is 0, so nothing behind is dimmed.
Color8 premultiplied(Color color, float glow) {
    return toBytes({Vec3(color) * color.a, color.a * (1 - glow)});
}

// Too short a vector has no usable direction, and dividing by its length could give infinities or
// NaN.
Vec3 unitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-7f ? vector / length : fallback;
}

/// The curve from `from` to `to` that leaves and arrives with the given velocities.
Vec3 hermite(Vec3 from, Vec3 leaving, Vec3 to, Vec3 arriving, float t) {
    // If both velocities equal the chord, the second term vanishes and the curve is a straight
    // line.
    const Vec3 chord = to - from;
    return from + chord * t + ((leaving - chord) * (1 - t) - (arriving - chord) * t) * t * (1 - t);
}

/// The way that a curve passes from one chord into the next. A sharp corner, as at a bridle, stays one.
Vec3 tangentOf(Vec3 chord, Vec3 neighbour) {
    const Vec3 own = unitOr(chord, {}), other = unitOr(neighbour, own);
    // Below 0.3, a turn of more than about 72 degrees, the chord itself is used and the corner
    // stays. Above it the sum cannot be zero, so normalizing is sound. The sum is the same from
    // either side of a knot, so both stretches meet there in one direction.
    return glm::dot(own, other) < 0.3f ? chord : glm::normalize(own + other) * glm::length(chord);
}

} // namespace

void SpriteList::begin(const View& view, const Lighting& lighting, int pixelsHigh) {
    view_ = &view;
    light_ = lighting.allRound();
    pixelsHigh_ = static_cast<float>(pixelsHigh);
    vertices.clear();
    strips_.clear();
}

void SpriteList::add(const LineRenderer& line) {
    knots_.clear();
    // At least 1, so that a single point does not divide by zero. Five points get 0, 0.25, 0.5,
    // 0.75 and 1.
    const float last = std::max(static_cast<float>(line.points.size()) - 1, 1.0f);
    for (std::size_t i = 0; i < line.points.size(); ++i) addKnot({line.points[i].drawnPosition(), i / last});
    addRibbon(line.style);
}

void SpriteList::add(const TrailRenderer& trail) {
    // Guards the division by `seconds` below.
    if (trail.seconds <= 0) return;
    knots_.clear();
    for (const TrailRenderer::Mark& mark : trail.marks()) {
        // Runs from the object backwards: a fresh mark has 0 and full opacity, one at half its
        // time has 0.5 of both.
        const float along = mark.age / trail.seconds;
        addKnot({mark.position, along, 1 - along});
    }
    addRibbon(trail.style);
}

void SpriteList::add(const ParticleRenderer& particles) {
    for (const auto& particle : particles.particles()) addParticle(particle, *particles.material);
}

void SpriteList::end() {
    indices.clear();
    batches.clear();
    // Brings equal textures together so that they share a batch. The first vertex as second key
    // keeps the order of adding within a texture; between textures the order is that of their
    // addresses, not of depth.
    std::ranges::sort(strips_, {},
                      [](const Strip& strip) { return std::pair(strip.texture->get(), strip.firstVertex); });
    for (const Strip& strip : strips_) {
        if (batches.empty() || *batches.back().texture != *strip.texture)
            batches.push_back({strip.texture, static_cast<std::uint32_t>(indices.size()), 0});
        // Each two neighbouring pairs make a quad of two triangles. A strip at vertex 10 with
        // three pairs gives 10 11 12, 12 11 13, then 12 13 14, 14 13 15.
        for (std::uint32_t pair = 0; pair + 1 < strip.pairs; ++pair)
            for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(strip.firstVertex + 2 * pair + corner);
        batches.back().indexCount = indices.size() - batches.back().firstIndex;
    }
}

/// Leaves out a knot that lies on the one before, since it would have no direction.
void SpriteList::addKnot(const Knot& knot) {
    // Measured from the last knot that was kept, so many tiny steps still add up to a new one.
    if (knots_.empty() || glm::distance(knots_.back().position, knot.position) > 1e-4f)
        knots_.push_back(knot);
}

/// Fills `curve_` with the knots, and with as many points between them as it takes to look smooth.
void SpriteList::smoothKnots() {
    // Only the first knot is put in here; each stretch then adds its points up to and including
    // its far knot. `knots_` must not be empty.
    curve_.assign(1, knots_.front());
    for (std::size_t i = 0; i + 1 < knots_.size(); ++i) {
        const Knot &from = knots_[i], &to = knots_[i + 1];
        const Vec3 chord = to.position - from.position;
        const Vec3 leaving = i > 0 ? tangentOf(chord, from.position - knots_[i - 1].position) : chord;
        const Vec3 arriving =
            i + 2 < knots_.size() ? tangentOf(chord, knots_[i + 2].position - to.position) : chord;
        // An estimate of how far the curve strays from its chord: at the middle, each velocity's
        // difference from the chord counts for an eighth.
        const float bulge = (glm::distance(leaving, chord) + glm::distance(arriving, chord)) / 8;
        // Cutting a curve into n pieces divides its error by about n squared, hence the root. A
        // bulge of one pixel gives sqrt(1 / 0.25) = 2, so three pieces.
        const float needed = std::sqrt(bulge / std::max(pixelAt(from.position) * Flatness, 1e-6f));
        // Compared before the cast, so that a huge value never has to fit into an int.
        const int pieces = needed < MostPieces ? static_cast<int>(needed) + 1 : MostPieces;
        for (int piece = 1; piece <= pieces; ++piece) {
            const float t = static_cast<float>(piece) / pieces;
            curve_.push_back({hermite(from.position, leaving, to.position, arriving, t),
                              blend(from.along, to.along, t), blend(from.opacity, to.opacity, t)});
        }
    }
}

void SpriteList::addRibbon(const RibbonStyle& style) {
    // A single knot has no direction to widen across.
    if (knots_.size() < 2 || !style.material) return;
    smoothKnots();
    const Material& material = *style.material;
    const Color color = material.color * Color(material.shading == Shading::Unlit ? Vec3(1) : light_, 1);
    const float glow = material.blend == Blend::Additive ? 1 : 0;
    // Noted before the vertices are added, so that it holds the index of the first. The loop below
    // must add exactly two for each curve point.
    strips_.push_back({&material.texture, static_cast<std::uint32_t>(vertices.size()),
                       static_cast<std::uint32_t>(curve_.size())});

    // Serves until the first knot that yields a direction of its own.
    Vec3 side = view_->eye.rotation * axis::Right;
    for (std::size_t i = 0; i < curve_.size(); ++i) {
        const Knot& knot = curve_[i];
        // At either end one of the two differences is zero and drops out, so the end follows its
        // only neighbour.
        const Vec3 ahead = curve_[std::min(i + 1, curve_.size() - 1)].position - knot.position;
        const Vec3 behind = knot.position - curve_[i > 0 ? i - 1 : 0].position;
        // Where the ribbon heads straight at the eye the cross product vanishes, and the previous
        // side is kept.
        const Vec3 across =
            unitOr(glm::cross(unitOr(ahead, {}) + unitOr(behind, {}), toEye(knot.position)), side);
        // Where the ribbon turns through the line of sight, it folds over instead of pinching.
        side = glm::dot(across, side) < 0 ? -across : across;

        // Metres that one pixel covers at this knot. The floor keeps the division below finite.
        const float pixel = std::max(pixelAt(knot.position), 1e-6f);
        // A ribbon of 0.01 m where a pixel covers 0.02 m would be half a pixel wide; a `minPixels`
        // of 1.2 makes `half` 0.6, and the feather takes `outer` to 1.35.
        const float half = std::max(style.width / pixel, style.minPixels) / 2;
        const float outer = half + Feather;
        for (const float sign : {-1.0f, 1.0f}) {
            const Vec2 uv{knot.along, 0.5f + 0.5f * sign};
            vertices.push_back({knot.position + side * (sign * outer * pixel),
                                uv * material.tiling + material.offset,
                                premultiplied(withAlpha(color, color.a * knot.opacity), glow),
                                {sign * outer, half}});
        }
    }
}

void SpriteList::addParticle(const ParticleRenderer::Particle& particle, const Material& material) {
    const Burst& burst = *particle.burst;
    const float life = particle.age / particle.lifetime;
    // The size changes fast at first and then settles: at half its life a particle has made 0.75
    // of the change.
    const float size = particle.size * blend(1.0f, burst.growth, life * (2 - life));
    const float half = std::max(size, SmallestParticlePixels * pixelAt(particle.position)) / 2;

    const float angle = glm::radians(particle.angle);
    const Vec3 facing = toEye(particle.position);
    Vec3 along = view_->eye.rotation * Vec3(std::cos(angle), std::sin(angle), 0);
    // Only the motion across the line of sight counts, so a particle flying at the eye is not
    // stretched.
    const Vec3 travel = (particle.velocity - facing * glm::dot(particle.velocity, facing)) * burst.streak;
    // Without travel, as when `streak` is 0, the direction from the spin angle stays.
    along = unitOr(travel, along);
    // The cosine narrows the picture to nothing and mirrors it when negative, which looks like
    // flipping over. This must come before `along` is lengthened, or the width would grow with it.
    const Vec3 across = glm::cross(along, facing) * half * (burst.tumbles ? std::cos(angle * 1.7f) : 1);
    // Half the travel at each end: 2 m/s across the view with a streak of 0.05 adds 0.1 m in all.
    along *= half + glm::length(travel) / 2;

    Color color = particle.color * material.color * Color(burst.glow > 0 ? Vec3(1) : light_, 1);
    color.a *= 1 - glm::smoothstep(FadeFrom, 1.0f, life);
    strips_.push_back({&material.texture, static_cast<std::uint32_t>(vertices.size()), 2});
    // The order matches a strip's pairs: two corners at the rear end of `along`, then two at the
    // front.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)})
        vertices.push_back({particle.position + along * (2 * corner.x - 1) + across * (2 * corner.y - 1),
                            {(burst.cell + corner.x) / ParticleRenderer::Cells, corner.y},
                            premultiplied(color, burst.glow),
                            {0, 1}});
}

Vec3 SpriteList::toEye(Vec3 point) const {
    const Vec3 back = -view_->forward();
    // Orthographic lines of sight are parallel, so one direction serves all points. In perspective
    // it is the fallback for a point at the eye itself.
    return view_->orthographic ? back : unitOr(view_->eye.position - point, back);
}

} // namespace engine
