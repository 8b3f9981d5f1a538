/*
 * Turns a collider's measures and its object's pose into a world shape and bounds. A rebuild sets
 * moved; endStep clears it and keeps the links as the next step's starting points. Capsules and
 * chains are bounded over old and new links, so a search by bounds also finds what they passed.
 */
#include "engine/physics/proxy.h"

namespace engine::physics {

namespace {

/// A link that goes further in one step was put there, and did not pass through what lies between. Metres.
constexpr float LongestSweep = 6;

bool jumped(const Capsule& from, const Capsule& to) {
    const Vec3 a = to.a - from.a, b = to.b - from.b;
    return std::max(glm::dot(a, a), glm::dot(b, b)) > LongestSweep * LongestSweep;
}

} // namespace

void Proxy::endStep() {
    if (std::exchange(moved, false)) linksBefore = links;
}

void Proxy::reshape() {
    revision = object.revision();
    moved = true;
    switch (form) {
    case Form::Box: return reshapeBox();
    case Form::Capsule: return reshapeCapsule();
    case Form::Mesh: return reshapeMesh();
    case Form::Chain: return reshapeChain();
    }
}

void Proxy::reshapeBox() {
    box = {transformPoint(object.matrix(), centre), glm::mat3_cast(object.rotation()),
           glm::abs(size) * object.scale() / 2.0f};
    bounds = boundsOf(box);
}

void Proxy::reshapeCapsule() {
    const Vec3 scale = object.scale();
    const bool sphere = height == 0;
    const float worldRadius = radius * std::max({scale.x, scale.z, sphere ? scale.y : 0});
    const Vec3 middle = transformPoint(object.matrix(), centre);
    // With height 2 and radius 0.5 at scale 1, the segment reaches 1 - 0.5 = 0.5 either way from
    // the middle.
    const Vec3 half = sphere ? Vec3(0) : object.up() * std::max(height * scale.y / 2 - worldRadius, 0.0f);
    links.front() = {middle - half, middle + half, worldRadius};
    boundLinks();
}

void Proxy::reshapeMesh() {
    const Mat4& matrix = object.matrix();
    // The tree is kept while the matrix is the same, even when remeasured has forced a reshape.
    if (!tree || tree->matrix() != matrix) tree = std::make_unique<TriangleTree>(*mesh, matrix);
    bounds = tree->bounds();
}

void Proxy::reshapeChain() {
    for (std::size_t i = 0; i < links.size(); ++i)
        links[i] = {points[i].position(), points[i + 1].position(), radius};
    boundLinks();
}

void Proxy::boundLinks() {
    // A different number of links or a single jump drops all the old ones, and linkBefore then
    // answers with the current links.
    if (!linksBefore.empty() && !std::ranges::equal(linksBefore, links, std::not_fn(jumped)))
        linksBefore.clear();
    bounds = {};
    for (std::size_t i = 0; i < links.size(); ++i)
        for (Vec3 end : {links[i].a, links[i].b, linkBefore(i).a, linkBefore(i).b}) bounds.include(end);
    bounds = bounds.grown(links.front().radius);
}

} // namespace engine::physics
