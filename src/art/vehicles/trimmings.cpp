/*
 * Builds two glowing effects as child objects, a dashed ring and a pair of exhaust jets, whose
 * meshes are made and coloured here. The jets also get a component that stretches them in every
 * animated frame, while their mesh stays as built.
 */
#include "art/vehicles/trimmings.h"

#include "art/common/mesh_builder.h"
#include "art/vehicles/car.h"
#include "engine/scene/scene.h"

namespace art {

namespace {

void addGlowing(Object& object, MeshRef mesh, float viewDistance) {
    auto& renderer = object.add<MeshRenderer>(
        std::move(mesh), makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true}));
    renderer.castsShadow = false;
    renderer.viewDistance = viewDistance;
}

class Flicker : public Component {
public:
    using Component::Component;

    void animate(float /*dt*/) override {
        const auto time = static_cast<float>(scene().clock.now());
        // The length swings between 0.6 and 1.4 times the modelled one. The roots hardly move,
        // because they lie near z = 0.
        object().setLocalScale({1, 1, 1 + 0.25f * std::sin(time * 47) + 0.15f * std::sin(time * 83)});
    }
};

/// A jet along -z that fades toward its tip.
void jet(MeshBuilder& b, float radius, float length, Color root, Color tip) {
    const std::size_t first = b.mesh().vertices.size();
    b.within({{car::Exhaust.x, 0, 0}, euler(-84, 0, 0)}, [&] {
        b.lathe({{0, length}, {radius * 0.7f, length * 0.55f}, {radius, length * 0.22f}, {radius * 0.3f, 0}},
                8);
    });
    // After the tilt, z runs from about 0 at the root to about -length at the tip, so the share
    // runs from 0 to 1.
    for (Vertex& vertex : std::span(b.mesh().vertices).subspan(first))
        vertex.color = toBytes(glm::mix(root, tip, -vertex.position.z / length));
}

} // namespace

Object& addBoardingRing(Object& parent, Vec3 centre, float radius) {
    constexpr int Dashes = 3;
    constexpr float Width = 0.09f, Drawn = 0.8f;
    MeshBuilder b;
    for (int dash = 0; dash < Dashes; ++dash) {
        const std::size_t first = b.mesh().vertices.size();
        b.surface({8, 1}, [&](float u, float v) {
            // Each dash owns a third of the turn and fills 0.8 of it: dash 1 covers 120 to 216
            // degrees, and the gap lasts until 240.
            const float angle = (static_cast<float>(dash) + u * Drawn) * 2 * Pi / Dashes;
            return Vec3(std::cos(angle), std::sin(angle), 0) * (radius - v * Width);
        });
        for (Vertex& vertex : std::span(b.mesh().vertices).subspan(first))
            vertex.color = toBytes(rgb(0xffc83c, 0.9f * (1 - vertex.uv.x)));
    }
    Object& ring = parent.child("BoardingRing", centre + Vec3(0, 0.04f, 0));
    ring.setLocalRotation(euler(90, 0, 0));
    addGlowing(ring, b.finish(), 12);
    return ring;
}

Object& addNitroFlames(Object& chassis) {
    MeshBuilder b;
    b.onBothSides([&] { jet(b, 0.09f, 0.7f, rgb(0xffffff), rgb(0x9fe4ff, 0.8f)); });
    b.onBothSides([&] { jet(b, 0.19f, 1.7f, rgb(0x2f8cff, 0.6f), rgb(0xff9a2a, 0.1f)); });
    // The x of the exhaust is left out because jet has already built it into the mesh; adding it
    // again would push both jets sideways.
    Object& flames = chassis.child("NitroFlames", car::Exhaust * Vec3(0, 1, 1));
    flames.hide();
    addGlowing(flames, b.finish(), 50);
    flames.add<Flicker>();
    return flames;
}

} // namespace art
