#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/triangle_tree.h"

namespace engine::physics {

enum class Form : std::uint8_t { Box, Capsule, Mesh, Chain };

/// What physics knows of a collider: its measures, and its shape in the world. What every step reads of
/// every collider, moved or not, is in the first cache line.
struct alignas(64) Proxy {
    Collider& collider;
    /// Counts up in the order of making.
    std::uint32_t order;
    Touch touch;
    ContactFilter filter;
    /// The collider's, kept here to spare every step a look into the collider.
    const Object& object = collider.object();
    /// The object's revision that the world shape stands for; 0 after a change of measures.
    std::uint32_t revision = 0;
    Form form = Form::Box;
    /// Whether the world shape has changed since the end of the last step.
    bool moved = true;
    /// Whether it is in the simulation.
    bool present = false;
    /// In the world, as of the last `refresh`.
    Bounds bounds;

    // In the object's own units.
    Vec3 centre{};
    Vec3 size{};
    float radius = 0;
    float height = 0;
    MeshRef mesh;
    std::vector<Knot> points;

    // In the world, as of the last `refresh`.
    Box box;
    /// A capsule has one link, a chain many.
    std::vector<Capsule> links;
    /// The links as they were at the end of the last step.
    std::vector<Capsule> linksBefore;
    std::unique_ptr<TriangleTree> tree;

    bool solid() const { return touch == Touch::Solid; }
    void remeasured() { revision = 0; }

    /// Brings the world shape up to date.
    void refresh() {
        if (form == Form::Chain || revision != object.revision()) reshape();
    }
    void endStep();

    /// The whole shape of a box or a capsule.
    Piece piece() const { return form == Form::Box ? Piece(box) : Piece(links.front()); }
    /// Where link `i` came from. One that has just appeared or jumped came from nowhere else.
    const Capsule& linkBefore(std::size_t i) const { return linksBefore.empty() ? links[i] : linksBefore[i]; }

    /// Adds the pieces that may touch some bounds or a capsule.
    template <class Region>
    void collect(const Region& near, std::vector<Piece>& pieces) const {
        if (form == Form::Mesh) return tree->collect(near, pieces);
        pieces.push_back(piece());
    }

private:
    void reshape();
    void reshapeBox();
    void reshapeCapsule();
    void reshapeMesh();
    void reshapeChain();
    void boundLinks();
};

inline bool canMeet(ContactFilter a, ContactFilter b) {
    return (a.layer & b.meets) != 0 && (b.layer & a.meets) != 0;
}

/// Two colliders that touch, the earlier made first.
struct Pair {
    Pair(Proxy& one, Proxy& other)
        : a(one.order < other.order ? &one : &other), b(a == &one ? &other : &one),
          key(std::uint64_t{a->order} << 32 | b->order) {}

    bool involves(const Proxy& proxy) const { return a == &proxy || b == &proxy; }
    bool operator==(const Pair& other) const { return key == other.key; }
    auto operator<=>(const Pair& other) const { return key <=> other.key; }

    Proxy* a;
    Proxy* b;
    std::uint64_t key;
};

} // namespace engine::physics
