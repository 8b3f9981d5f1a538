/*
 * Models what a person wears above the waist, with the skin that shows around it. `addTop` picks
 * one garment, whose body is wrapped round a cut of the sitter's own anatomy, so that it fits any
 * build. Prints are then laid on the patch that comes back, and sleeves and bare arms follow. The
 * sculptor's rigging and pattern are shared by all these steps: prints need the rigging of the
 * body beneath them, so they come before the sleeves, which change it.
 */
#include "art/people/figure.h"

namespace art {
namespace {

constexpr float Collar = 1.472f;
constexpr float Waistband = 1.005f;
constexpr float Hem = 0.935f;
constexpr float ShoulderRoot = 1.385f;
constexpr float Wrist = 0.865f;
constexpr float ShortSleeve = 1.215f;
/// How far cloth stands off the skin, and how far under an edge of cloth the skin goes on.
constexpr float Ease = 0.009f;
constexpr float Overlap = 0.03f;
constexpr float PrintLift = 0.004f;

// These two take the wearer's shirt colour, while `Cotton` has no dye and is the same on everyone.
constexpr Paint Cloth = dyed(Dye::Shirt);
constexpr Paint Ribbing = dyed(Dye::Shirt, 0.72f);

Sculptor::Patch addBareTrunk(Sitter& sitter, float downTo) {
    sitter.sculptor.rigging = rig::trunk;
    sitter.sculptor.use(Skin);
    return sitter.sculptor.loft(cut(sitter.anatomy.trunk, {Collar, downTo}), sitter.trunkSides(),
                                Anatomy::TrunkSquareness);
}

void addBareArms(Sitter& sitter, float from) {
    sitter.sculptor.rigging = rig::arm;
    sitter.sculptor.use(Skin);
    sitter.sculptor.onBothSides([&] {
        sitter.sculptor.loft(cut(sitter.anatomy.arm, {from, Wrist}), sitter.limbSides());
    });
}

/// The body of a shirt, which hangs from the chest and flares over the trousers.
Profile shirtProfile(const Sitter& sitter) {
    Profile shirt = cut(sitter.anatomy.trunk, {Collar, Hem}, Ease);
    const Section hips = sectionAt(sitter.anatomy.trunk, Hem).padded(2.2f * Ease);
    const float hang = sitter.figure.build == Build::Feminine ? 0.15f : 0.45f;
    for (Section& section : shirt) {
        // The share of the way out to the hips' size is 0 from 1.3 m up, `hang` at 1.1 m, and 1
        // from 0.94 m down. Where the waist is 40 mm narrower than the hips, at 1.1 m the cloth
        // moves out by 18 mm, or by 6 mm on a feminine build.
        const float share = glm::mix(hang * (1 - glm::smoothstep(1.1f, 1.3f, section.y)), 1.0f,
                                     1 - glm::smoothstep(0.94f, 1.1f, section.y));
        for (const auto side : {&Section::width, &Section::front, &Section::back})
            section.*side += std::max(hips.*side - section.*side, 0.0f) * share;
    }
    return shirt;
}

/// Turns a shirt in underneath, so that nobody sees into it.
Profile turnedIn(const Sitter& sitter, Profile shirt) {
    // This ring lies on the skin, 4 mm above the hem, so it breaks the order from the top down. It
    // has to be added after the flare, which would push it outward.
    shirt.push_back(sectionAt(sitter.anatomy.trunk, Hem + 0.004f));
    shirt.back().keptTo = Detail::Middle;
    return shirt;
}

/// A shirt with a round collar, which dips at the front.
Sculptor::Patch addShirtBody(Sitter& sitter, Paint collar, const Pattern& pattern) {
    constexpr float CollarFoot = 1.462f;
    constexpr float Dip = 0.2f;
    const auto round = [&](float y, float padding, Detail keptTo) {
        Section ring = sectionAt(sitter.anatomy.neck, y).padded(padding);
        ring.keptTo = keptTo;
        return ring;
    };
    Profile shirt = turnedIn(sitter, shirtProfile(sitter));
    shirt.front() = round(CollarFoot, 0.017f, Detail::Middle);
    // From the foot of the collar, 17 mm off the neck, the rings close in to 9 mm and then to 2 mm
    // under the skin, which leaves no gap. The far mesh keeps just the topmost of the three.
    shirt.insert(shirt.begin(), {round(1.479f, -0.002f, Detail::Far), round(1.478f, 0.009f, Detail::Near)});

    sitter.sculptor.rigging = rig::shirt;
    // Captured by value, because the sculptor still holds the pattern after this function returns.
    // Adding `Dip * at.z` undoes the dip: a point 0.06 m forward on the ring at 1.478 is lowered
    // to 1.466, and is tested as 1.478 again.
    sitter.sculptor.pattern = [=](Vec3 at) {
        return at.y + Dip * at.z > CollarFoot + 0.002f ? collar : pattern(at);
    };
    return sitter.sculptor.wrap(shirt, sitter.trunkSides(), [&](const Section& section, float angle) {
        const bool onNeck = section.y >= CollarFoot;
        const Vec3 point = section.point(angle, onNeck ? 2 : Anatomy::TrunkSquareness);
        return point - axis::Up * Dip * point.z * glm::smoothstep(1.41f, CollarFoot, section.y);
    });
}

void addSleeves(Sitter& sitter, float end, Paint paint, Paint cuff) {
    const float cuffTop = end + 0.022f;
    // The cut at `cuffTop` puts a ring where the paint changes. As faces are painted whole, the
    // cuff would otherwise have no clean edge.
    Profile sleeve = cut(sitter.anatomy.arm, {ShoulderRoot, cuffTop, end}, 0.8f * Ease);
    sleeve.push_back(sectionAt(sitter.anatomy.arm, end + 0.002f).padded(-0.004f));
    sleeve.back().keptTo = Detail::Near;
    sitter.sculptor.rigging = rig::arm;
    sitter.sculptor.pattern = [=](Vec3 at) { return at.y < cuffTop ? cuff : paint; };
    sitter.sculptor.onBothSides([&] { sitter.sculptor.loft(sleeve, sitter.limbSides()); });
    addBareArms(sitter, end + Overlap);
}

/// A straight stroke of a print.
void stroke(Sculptor& sculptor, Sculptor::Patch onto, float facing, Vec2 from, Vec2 to, float width) {
    // At right angles to the stroke and `width` long, so `from` and `to` must differ. A level
    // stroke at 1.35 that is 0.034 wide covers 1.333 to 1.367.
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * width;
    sculptor.print(onto, facing, PrintLift, {3, 1}, [&](float u, float v) {
        return Sculptor::Mark{glm::mix(from, to, (u + 1) / 2) + across * (v - 0.5f)};
    });
}

/// A kite in four panels, with a waving tail.
void printKite(Sculptor& sculptor, Sculptor::Patch onto, float facing, Vec2 centre, float size) {
    constexpr Vec2 Corners[] = {{0, 0.8f}, {0.8f, 0}, {0, -1.15f}, {-0.8f, 0}};
    constexpr Paint Panels[] = {{rgb(0xE8402F)}, {rgb(0xFFFFFF)}, {rgb(0x1C5FC4)}, {rgb(0xFFFFFF)}};
    const auto place = [&](Vec2 at) { return centre + Vec2(euler(0, 0, 14) * Vec3(at * size, 0)); };
    for (int panel = 0; panel < 4; ++panel) {
        sculptor.use(Panels[panel]);
        sculptor.print(onto, facing, PrintLift, {2, 2}, [&](float u, float v) {
            // Every point with v = 0 falls on the centre, so each panel is a triangle. The faces
            // that this leaves without area are dropped by `Sculptor::triangle`.
            return Sculptor::Mark{place(glm::mix(Corners[panel], Corners[(panel + 1) % 4], (u + 1) / 2) * v)};
        });
    }
    sculptor.use(Panels[0]);
    // The tail starts at the kite's lowest corner, -1.15, and makes one full wave on its way down
    // to -2.05.
    sculptor.print(onto, facing, PrintLift, {8, 1}, [&](float u, float v) {
        return Sculptor::Mark{
            place({-0.2f * std::sin(Pi * (u + 1)) + 0.12f * (v - 0.5f), -1.6f - 0.45f * u})};
    });
}

void addBareChest(Sitter& sitter) {
    Sculptor& sculptor = sitter.sculptor;
    // The arms come first, so that the trunk's rigging is still set when the creases are printed.
    addBareArms(sitter, ShoulderRoot);
    const auto skin = addBareTrunk(sitter, Waistband - Overlap);
    if (!sculptor.near()) return;
    // A few creases: under the chest, the navel and the spine.
    sculptor.use(dyed(Dye::Skin, 0.84f));
    const auto crease = [&](float facing, Vec2 middle, Vec2 along, Vec2 bow, Vec2 across) {
        sculptor.print(skin, facing, PrintLift / 2, {6, 1}, [&](float u, float v) {
            // The factor 1 - u * u brings both ends to a point. The crease under the chest is 8 mm
            // thick in its middle, from 1.257 down to 1.249.
            return Sculptor::Mark{middle + along * u + (bow + across * v) * (1 - u * u)};
        });
    };
    sculptor.onBothSides([&] { crease(1, {0.066f, 1.275f}, {0.055f, 0.006f}, {0, -0.018f}, {0, -0.008f}); });
    crease(1, {0, 1.06f}, {0.008f, 0}, {0, 0.005f}, {0, -0.012f});
    crease(-1, {0, 1.24f}, {0, 0.15f}, {-0.004f, 0}, {0.008f, 0});
}

void addTee(Sitter& sitter) {
    const auto body = addShirtBody(sitter, Cotton, [](Vec3) { return Cloth; });
    if (!sitter.sculptor.far()) printKite(sitter.sculptor, body, -1, {0, 1.3f}, 0.085f);
    if (sitter.sculptor.near()) printKite(sitter.sculptor, body, 1, {-0.065f, 1.335f}, 0.028f);
    addSleeves(sitter, ShortSleeve, Cloth, Cotton);
}

/// Scooped at the neck and under the arms, and rising to the straps between.
float vestNeckline(float angle) {
    constexpr float Heights[] = {1.345f, 1.375f, 1.368f, 1.315f, 1.29f, 1.315f, 1.372f, 1.395f, 1.39f};
    // Folds the angle so that both sides match, and takes the nearest of nine heights, from the
    // front to the back. Angles 90 and 270 both give entry 4, the low point under the arm. The
    // angle must be within 0..360.
    return Heights[std::lround((180 - std::abs(angle - 180)) / 22.5f)];
}

void addVest(Sitter& sitter) {
    constexpr float Snug = 0.005f;
    Sculptor& sculptor = sitter.sculptor;
    // The skin stops at 1.21, which is 80 mm below the lowest point of the neckline.
    const auto skin = addBareTrunk(sitter, 1.21f);
    sculptor.rigging = rig::shirt;
    sculptor.pattern = [](Vec3 at) { return between(at.y, 1.13f, 1.21f) ? Cotton : Cloth; };
    sculptor.wrap(turnedIn(sitter, shirtProfile(sitter)), sitter.trunkSides(),
                  [&](Section section, float angle) {
                      // Rings above the neckline are all drawn down onto it. The rows between them
                      // shrink to nothing and leave no faces, so the edge follows the neckline and
                      // not a level ring.
                      if (section.y >= vestNeckline(angle))
                          section = sectionAt(sitter.anatomy.trunk, vestNeckline(angle)).padded(Snug);
                      return section.point(angle, Anatomy::TrunkSquareness);
                  });
    addBareArms(sitter, ShoulderRoot);
    // The far mesh has to stop here: `choose` would give the straps no rows.
    if (sculptor.far()) return;
    const float middle = 0.52f * sectionAt(sitter.anatomy.trunk, 1.4f).width;
    sculptor.rigging = rig::trunk;
    sculptor.use(Cloth);
    sculptor.onBothSides([&] {
        // Each point is found by a ray from inside the chest, which swings from the back at v = 0,
        // through straight up, to the front at v = 1. The strap lies 9 mm off the skin, 4 mm above
        // the edge of the vest.
        sculptor.sheet({1, sculptor.choose(10, 6, 0), false}, [&](float u, float v) {
            // From the back, over the shoulder, to the front.
            const Vec3 inside{middle + 0.042f * (0.5f - u), 1.355f, 0};
            const Vertex under = sculptor.exit(skin, inside, {0, std::sin(Pi * v), -std::cos(Pi * v)});
            return under.position + under.normal * (Snug + 0.004f);
        });
    });
}

void addJersey(Sitter& sitter) {
    const int stripes = sitter.trunkSides();
    const auto body = addShirtBody(sitter, Cotton, [stripes](Vec3 at) {
        // `turn` is 0 at the front and 0.5 at the back, alike on both sides. With 16 sides, 30
        // degrees gives 1.33, an odd stripe and so pale, while 10 degrees gives 0.44 and stays
        // plain. Dividing by 1.5 allows for a trunk that is wider than it is deep.
        const float turn = std::atan2(std::abs(at.x) / 1.5f, at.z) / (2 * Pi);
        const bool pale = stripes > 8 && at.y < 1.4f && static_cast<int>(turn * float(stripes)) % 2 == 1;
        return pale && at.z > 0 ? Cotton : Cloth;
    });
    if (!sitter.sculptor.far()) {
        // A number seven, as it reads from behind.
        sitter.sculptor.use(Cotton);
        stroke(sitter.sculptor, body, -1, {-0.055f, 1.35f}, {0.055f, 1.35f}, 0.034f);
        stroke(sitter.sculptor, body, -1, {0.039f, 1.34f}, {-0.022f, 1.16f}, 0.034f);
    }
    addSleeves(sitter, ShortSleeve - 0.04f, Cloth, Cotton);
}

void addHoodie(Sitter& sitter) {
    Sculptor& sculptor = sitter.sculptor;
    const auto body = addShirtBody(sitter, Ribbing, [](Vec3 at) { return at.y < 0.98f ? Ribbing : Cloth; });
    if (!sculptor.far()) {
        sculptor.use(dyed(Dye::Shirt, 0.84f));
        sculptor.print(body, 1, PrintLift, {6, 3}, [](float u, float v) {
            return Sculptor::Mark{{u * (0.06f + 0.04f * v), 1.12f - 0.12f * v}};
        });
        // The hood takes the darker paint of the pocket and the rigging of the shirt, both still
        // set from above.
        sculptor.shapes([&](MeshBuilder& hood) {
            hood.ellipsoid({0, 1.405f, -0.095f}, {0.095f, 0.085f, 0.05f}, sculptor.choose(10, 6, 0),
                           sculptor.choose(5, 3, 0));
            hood.within({{0, 1.465f, -0.02f}, euler(20, 0, 0)}, [&] {
                hood.torus(0.076f, 0.052f, sculptor.choose(12, 6, 0), sculptor.choose(5, 3, 0));
            });
        });
        sculptor.use(Cotton);
        sculptor.onBothSides([&] { stroke(sculptor, body, 1, {0.028f, 1.42f}, {0.034f, 1.3f}, 0.007f); });
    }
    addSleeves(sitter, Wrist + 0.01f, Cloth, Ribbing);
}

void addApron(Sitter& sitter) {
    const auto body = addShirtBody(sitter, Cotton, [](Vec3 at) {
        const bool bib = at.y < 1.33f && at.z > 0 && std::abs(at.x) < 0.11f;
        // The skirt of the apron covers the front below 1.13, and behind it only the band from
        // 1.05 to 1.13 goes round. At the back, a face at 1.1 is therefore apron and one at 1.0 is
        // shirt.
        return bib || at.y < (at.z > -0.02f ? 1.13f : 0) || between(at.y, 1.05f, 1.13f) ? Cloth : Cotton;
    });
    if (!sitter.sculptor.far()) {
        sitter.sculptor.use(Cloth);
        sitter.sculptor.onBothSides([&] {
            stroke(sitter.sculptor, body, 1, {0.068f, 1.445f}, {0.085f, 1.32f}, 0.022f);
        });
        printKite(sitter.sculptor, body, 1, {0, 1.25f}, 0.045f);
    }
    addSleeves(sitter, ShortSleeve, Cotton, Cloth);
}

} // namespace

// A new kind of shirt needs a case here: without one, not even the skin of the trunk and arms
// would be added.
void addTop(Sitter& sitter) {
    switch (sitter.figure.shirt) {
    case Shirt::Tee: return addTee(sitter);
    case Shirt::Vest: return addVest(sitter);
    case Shirt::Jersey: return addJersey(sitter);
    case Shirt::Hoodie: return addHoodie(sitter);
    case Shirt::Apron: return addApron(sitter);
    case Shirt::None: return addBareChest(sitter);
    }
}

} // namespace art
