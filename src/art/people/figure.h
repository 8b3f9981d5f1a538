#pragma once

#include "art/people/anatomy.h"

namespace art {

/// The skinned mesh of a figure. Skin that clothes cover is left out, so it can never show through.
MeshRef model(const Figure& figure, Detail detail);

/// A person in the making.
struct Sitter {
    Sculptor sculptor;
    Figure figure;
    Anatomy anatomy;

    int trunkSides() const { return sculptor.choose(16, 8, 6); }
    int limbSides() const { return sculptor.choose(10, 5, 4); }
};

/// With the face, the hair and all that is worn on it.
void addHead(Sitter& sitter);
/// The shirt, and what it leaves bare of the trunk and the arms.
void addTop(Sitter& sitter);
/// Returns the height at which the right leg comes out of them.
float addTrousers(Sitter& sitter);
/// The right leg from a height down, with its foot and shoe.
void addLeg(Sitter& sitter, float top);

} // namespace art
