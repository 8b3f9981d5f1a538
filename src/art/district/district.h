#pragma once

#include "art/district/site.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace art {

/// Models the streets, the houses and the landmarks.
void modelDistrict(Site& site);

struct DistrictMaterials {
    explicit DistrictMaterials(Library& library);

    MaterialRef sheet;
    MaterialRef cutouts;
    std::array<MaterialRef, GroundCount> ground;
};

/// Puts renderers for all that has been modelled, and for the hills, under `parent`.
void showDistrict(Object& parent, Site& site, const DistrictMaterials& materials);

/// Something that moves or is switched, modelled like the rest but on an object of its own. Its front,
/// modelled toward -z, faces the object's +z.
Object& addProp(Object& parent, Library& library, const std::function<void(Site&)>& model);

} // namespace art
