/*
 * Checks that kite designs can be told apart by colour, and that a kite's mesh follows the design
 * on its paper.
 */
#include "art/kites/kite_model.h"
#include "support/bench.h"

#include <gtest/gtest.h>

using namespace art;

namespace {

/// The share of a sail on which two designs are plainly of different colours.
float unlikeness(const Bitmap& one, const Bitmap& other) {
    // Each bitmap is sampled by its own size, so two sizes can be compared. The offset of 3 keeps
    // the last sample inside only if a side is longer than 72 texels.
    constexpr int Samples = 24;
    const auto at = [](const Bitmap& bitmap, int x, int y) {
        return Vec4(bitmap.at(x * bitmap.size.x / Samples + 3, y * bitmap.size.y / Samples + 3));
    };
    int covered = 0, different = 0;
    for (int y = 0; y < Samples; ++y) {
        for (int x = 0; x < Samples; ++x) {
            // Only samples that both sails cover count. If there were none, the result would be 0
            // / 0, a NaN, which fails the test's comparison.
            if (at(one, x, y).a == 0 || at(other, x, y).a == 0) continue;
            ++covered;
            // A difference of 35 in all three channels gives about 60.6 and counts; 34 gives about
            // 58.9 and does not.
            different += glm::distance(Vec3(at(one, x, y)), Vec3(at(other, x, y))) > 60;
        }
    }
    return float(different) / float(covered);
}

TEST(Kites, NoTwoDesignsOrPatternsLookAlike) {
    Library library;
    const auto& designs = library.kit<KiteDesigns>();
    std::vector<TextureRef> all(designs.pipas.begin(), designs.pipas.end());
    all.insert(all.end(), designs.raias.begin(), designs.raias.end());
    all.insert(all.end(), designs.patterns.begin(), designs.patterns.end());
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(unlikeness(*all[i]->bitmap(), *all[j]->bitmap()), 0.25f)
                << all[i]->name() << all[j]->name();
}

TEST(Kites, AKiteTakesTheOutlineOfTheDesignThatItIsGiven) {
    Library library;
    Bench bench;
    const auto& designs = library.kit<KiteDesigns>();
    const MaterialRef paper = makeKitePaper(designs.raias[0]);
    const MeshRenderer& kite = addKite(bench.scene.create("Kite"), library, paper);
    const auto outlineWith = [&](const TextureRef& design) {
        paper->texture = design;
        bench.run(0.02f);
        return kite.mesh;
    };
    // Taken before any change, to show that another design of the same kind brings back the same
    // mesh.
    const MeshRef raia = kite.mesh;
    EXPECT_NE(outlineWith(designs.pipas[35]), raia);
    EXPECT_EQ(outlineWith(designs.raias[11]), raia);
}

} // namespace
