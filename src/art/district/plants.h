#pragma once

#include "art/district/site.h"

/// Each grows at the origin of the site's frame. Trees are cut down to the headroom, or left out.
namespace art {

/// A broad tree of about that height, now and then in flower.
void addTree(Site& site, float height);
void addPalm(Site& site);
void addBush(Site& site, float radius);
/// A clump of long grass or of flowers.
void addTuft(Site& site, bool inFlower);
void addHedge(Site& site, const Plot& plot);

} // namespace art
