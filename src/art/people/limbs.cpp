/*
 * Describes the body as a tree of eleven limbs, each naming its parent by position in the list,
 * along with the clips for getting up.
 */
#include "art/people/limbs.h"

#include "art/people/moves.h"

namespace art {

Limbs::Limbs(Library&) : Design{.bones = bone::BodyCount, .getUp = moves::getUp()} {
    constexpr int Pelvis = 0;
    constexpr int Trunk = 1;
    limbs = {{bone::Hips, Pelvis, -0.08f, 0.125f, 13},
             {bone::Spine, Pelvis, 0.33f, 0.125f, 20, 8, 28, 25},
             {bone::Neck, Trunk, 0.3f, 0.105f, 5, 4, 35, 45}};
    for (const Side side : BothSides) {
        // Read before the insertion, so it is the index the arm is about to get: 3 for the first
        // side, 7 for the second. The thigh follows two places later, so the order of these four
        // entries must stay.
        const int upperArm = static_cast<int>(limbs.size());
        const int thigh = upperArm + 2;
        limbs.insert(limbs.end(),
                     {{on(side, bone::Arm), Trunk, -0.27f, 0.055f, 3, -40, 100, 40},
                      {on(side, bone::Forearm), upperArm, -0.36f, 0.05f, 2.5f, -40, 38, 20, true},
                      {on(side, bone::Thigh), Pelvis, -0.42f, 0.08f, 8, -30, 48, 20},
                      {on(side, bone::Shin), thigh, -0.46f, 0.07f, 5, 36, 34, 8, true}});
    }
}

} // namespace art
