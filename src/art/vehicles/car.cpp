/*
 * Assembles a car from one skinned-down body mesh, a painted look and a few objects that turn or
 * tilt. addCar makes the body and the dark patch below it; addGlass adds separate panes to a car
 * that already exists. The meshes come from a kit in the library, while the body's material is
 * made anew for each car.
 */
#include "art/vehicles/car.h"

#include "art/vehicles/car_mesh.h"
#include "art/vehicles/car_sheet.h"
#include "art/vehicles/rigid_parts.h"

#include <fmt/format.h>

namespace art {

namespace {

struct CarMeshes {
    explicit CarMeshes(Library& /*library*/) {}

    MeshRef near = modelCar(CarDetail::Near);
    MeshRef middle = modelCar(CarDetail::Middle);
    MeshRef far = modelCar(CarDetail::Far);
    MeshRef glass = modelCarGlass();
    MeshRef shade = modelCarShade();
};

constexpr float ViewDistance = 150;

Material glossy(TextureRef texture, Blend blend) {
    return {.texture = std::move(texture),
            .blend = blend,
            .detail = SurfaceDetail::BumpedAndGlossy,
            .gloss = 0.7f};
}

/// The dark under a car, which keeps it on the ground even where the sun casts no shadows.
void addShade(Object& root, MeshRef mesh) {
    // It hangs from the root, not the chassis, so it stays flat on the ground when the body tilts.
    // The mesh's vertex colours carry the darkness and its fading edge.
    auto& shade = root.child("Shade").add<MeshRenderer>(
        std::move(mesh), makeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha}));
    shade.castsShadow = false;
    shade.viewDistance = 35;
}

} // namespace

TextureRef carLook(Library& library, int look) {
    // The number is part of the name, as in "car look 3", so two looks never ask for the same
    // texture. Numbers outside 0..6 make the painter throw.
    return library.texture(fmt::format("car look {}", look), [look] { return paintCarLook(look); });
}

CarModel addCar(Object& parent, Library& library, int look, Glazing glazing) {
    const auto& meshes = library.kit<CarMeshes>();
    const bool clear = glazing == Glazing::Clear;
    // The sheet's windows are painted at an alpha of 0.3. Opaque shows them as dark tinted glass,
    // while Cutout opens them, and then the shell needs both its sides drawn because its inside
    // can be seen.
    Material material = glossy(carLook(library, look), clear ? Blend::Cutout : Blend::Opaque);
    material.twoSided = clear;

    Object& root = parent.child("CarModel");
    // Mirrors the right wheel's place to x = -0.73. Steering turns the pivot and rolling turns the
    // wheel below it, so neither rotation overwrites the other.
    Object& leftPivot = root.child("LeftPivot", car::FrontWheel * Vec3(-1, 1, 1));
    Object& rightPivot = root.child("RightPivot", car::FrontWheel);
    const CarModel model{
        .root = root,
        .chassis = root.child("Chassis"),
        .leftPivot = leftPivot,
        .rightPivot = rightPivot,
        .leftWheel = leftPivot.child("LeftWheel"),
        .rightWheel = rightPivot.child("RightWheel"),
        .rearAxle = root.child("RearAxle", car::RearWheel * Vec3(0, 1, 1)),
        .renderer = root.add<MeshRenderer>(meshes.near, makeMaterial(material)),
    };
    model.renderer.levels = {{16, meshes.middle}, {60, meshes.far}};
    model.renderer.viewDistance = ViewDistance;
    // Follows the order of CarPart, in which modelCar closes its parts.
    root.add<RigidParts>(model.renderer, std::vector<const Object*>{&model.chassis, &model.leftWheel,
                                                                    &model.rightWheel, &model.rearAxle});
    addShade(root, meshes.shade);
    return model;
}

CarGlass addGlass(const CarModel& car, Library& library) {
    const auto panes = [&](const char* name, bool cracked) {
        return makeMaterial(
            glossy(library.texture(name, [cracked] { return paintCarGlass(cracked); }), Blend::Alpha));
    };
    const MaterialRef whole = panes("car glass", false);
    // A child of the chassis, so that the panes tilt and rise with the window frames.
    auto& renderer = car.chassis.child("Glass").add<MeshRenderer>(library.kit<CarMeshes>().glass, whole);
    renderer.castsShadow = false;
    renderer.viewDistance = ViewDistance;
    // The cracked material is made now, so breaking the glass is only a change of the renderer's
    // material.
    return {renderer, whole, panes("cracked car glass", true)};
}

} // namespace art
