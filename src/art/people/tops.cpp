#include "art/people/figure.h"

namespace art {
namespace {

constexpr float Collar = 1.472f;
constexpr float Waistband = 1;
constexpr float Hem = 0.935f;
constexpr float ShoulderRoot = 1.385f;
constexpr float Wrist = 0.865f;
constexpr float ShortSleeve = 1.215f;
/// How far cloth stands off the skin, and how far under an edge of cloth the skin goes on.
constexpr float Ease = 0.009f;
constexpr float Overlap = 0.03f;
constexpr float PrintLift = 0.004f;

constexpr Paint Cloth = dyed(Dye::Shirt);
constexpr Paint Ribbing = dyed(Dye::Shirt, 0.72f);

Sculptor::Patch loftTrunk(Sitter& sitter, const Profile& profile) {
    return sitter.sculptor.loft(profile, sitter.trunkSides(), Anatomy::TrunkSquareness);
}

Sculptor::Patch addBareTrunk(Sitter& sitter, float downTo) {
    sitter.sculptor.rigging = rig::trunk;
    sitter.sculptor.use(Skin);
    return loftTrunk(sitter, cut(sitter.anatomy.trunk, {Collar, downTo}));
}

void addBareArms(Sitter& sitter, float from) {
    sitter.sculptor.rigging = rig::arm;
    sitter.sculptor.use(Skin);
    sitter.sculptor.onBothSides([&] {
        sitter.sculptor.loft(cut(sitter.anatomy.arm, {from, Wrist}), sitter.limbSides());
    });
}

/// The body of a shirt, which hangs from the chest and flares over the trousers.
Sculptor::Patch addShirtBody(Sitter& sitter, std::initializer_list<float> seams, Pattern pattern) {
    Profile shirt = cut(sitter.anatomy.trunk, seams, Ease);
    const Section hips = sectionAt(sitter.anatomy.trunk, Hem).padded(2.4f * Ease);
    const float hang = sitter.figure.build == Build::Feminine ? 0.15f : 0.7f;
    for (Section& section : shirt) {
        const float share = glm::mix(hang * (1 - glm::smoothstep(1.1f, 1.3f, section.y)), 1.0f,
                                     1 - glm::smoothstep(0.96f, 1.1f, section.y));
        for (const auto side : {&Section::width, &Section::front, &Section::back})
            section.*side += std::max(hips.*side - section.*side, 0.0f) * share;
    }
    // Turned in underneath, so that nobody sees into it.
    shirt.push_back(sectionAt(sitter.anatomy.trunk, Hem + 0.004f));
    shirt.back().keptTo = Detail::Middle;
    sitter.sculptor.rigging = rig::shirt;
    sitter.sculptor.pattern = std::move(pattern);
    return loftTrunk(sitter, shirt);
}

void addSleeves(Sitter& sitter, float end, Paint paint, Paint cuff) {
    const float cuffTop = end + 0.022f;
    Profile sleeve = cut(sitter.anatomy.arm, {ShoulderRoot, cuffTop, end}, Ease);
    sleeve.push_back(sectionAt(sitter.anatomy.arm, end + 0.002f).padded(-0.004f));
    sleeve.back().keptTo = Detail::Near;
    sitter.sculptor.rigging = rig::arm;
    sitter.sculptor.pattern = [=](Vec3 at) { return at.y < cuffTop ? cuff : paint; };
    sitter.sculptor.onBothSides([&] { sitter.sculptor.loft(sleeve, sitter.limbSides()); });
    addBareArms(sitter, end + Overlap);
}

void addCollar(Sitter& sitter, Paint paint) {
    if (sitter.sculptor.far()) return;
    const Section neck = sectionAt(sitter.anatomy.neck, 1.47f);
    const auto ring = [&](float y, float padding) {
        return Section{y, neck.width, neck.front, neck.back}.padded(padding);
    };
    sitter.sculptor.rigging = rig::trunk;
    sitter.sculptor.use(paint);
    sitter.sculptor.loft({ring(0.012f, -0.004f), ring(0.012f, 0.01f), ring(-0.01f, 0.022f)},
                         sitter.sculptor.choose(12, 6, 0), 2, {{0, 1.466f, neck.z}, euler(16, 0, 0)});
}

/// A straight stroke of a print.
void stroke(Sculptor& sculptor, Sculptor::Patch onto, float facing, Vec2 from, Vec2 to, float width) {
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
            return Sculptor::Mark{place(glm::mix(Corners[panel], Corners[(panel + 1) % 4], (u + 1) / 2) * v)};
        });
    }
    sculptor.use(Panels[0]);
    sculptor.print(onto, facing, PrintLift, {8, 1}, [&](float u, float v) {
        return Sculptor::Mark{
            place({-0.2f * std::sin(Pi * (u + 1)) + 0.12f * (v - 0.5f), -1.6f - 0.45f * u})};
    });
}

void addTee(Sitter& sitter) {
    const auto body = addShirtBody(sitter, {Collar, Hem}, [](Vec3) { return Cloth; });
    if (!sitter.sculptor.far()) printKite(sitter.sculptor, body, -1, {0, 1.3f}, 0.085f);
    if (sitter.sculptor.near()) printKite(sitter.sculptor, body, 1, {-0.065f, 1.335f}, 0.028f);
    addCollar(sitter, Cotton);
    addSleeves(sitter, ShortSleeve, Cloth, Cotton);
}

void addVest(Sitter& sitter) {
    constexpr float Top = 1.33f;
    const auto skin = addBareTrunk(sitter, Top - Overlap);
    addShirtBody(sitter, {Top, 1.17f, Hem},
                 [](Vec3 at) { return between(at.y, 1.17f, 1.21f) ? Cotton : Cloth; });
    addBareArms(sitter, ShoulderRoot);
    if (sitter.sculptor.far()) return;
    sitter.sculptor.use(Cloth);
    sitter.sculptor.onBothSides([&] {
        sitter.sculptor.sheet({2, sitter.sculptor.choose(10, 6, 0), false}, [&](float u, float v) {
            // From the back, over the shoulder, to the front; wider at both ends.
            const float flare = std::pow(std::abs(2 * v - 1), 4.0f);
            const float x = glm::mix(0.1f + 0.015f * flare, 0.064f - 0.05f * flare, u);
            const Vertex under =
                sitter.sculptor.exit(skin, {x, Top - 0.004f, 0}, {0, std::sin(Pi * v), -std::cos(Pi * v)});
            return under.position + under.normal * (Ease + 0.001f);
        });
    });
}

void addJersey(Sitter& sitter) {
    const int stripes = sitter.trunkSides();
    const auto body = addShirtBody(sitter, {Collar, Hem}, [stripes](Vec3 at) {
        const float turn = std::atan2(std::abs(at.x) / 1.5f, at.z) / (2 * Pi);
        const bool pale = stripes > 4 && at.y < 1.4f && static_cast<int>(turn * float(stripes)) % 2 == 1;
        return pale && at.z > -0.06f ? Cotton : Cloth;
    });
    if (!sitter.sculptor.far()) {
        // A number seven, as it reads from behind.
        sitter.sculptor.use(Cotton);
        stroke(sitter.sculptor, body, -1, {-0.055f, 1.35f}, {0.055f, 1.35f}, 0.034f);
        stroke(sitter.sculptor, body, -1, {0.039f, 1.34f}, {-0.022f, 1.16f}, 0.034f);
    }
    addCollar(sitter, Cotton);
    addSleeves(sitter, ShortSleeve - 0.04f, Cotton, Cloth);
}

void addHoodie(Sitter& sitter) {
    Sculptor& sculptor = sitter.sculptor;
    const auto body =
        addShirtBody(sitter, {Collar, Hem}, [](Vec3 at) { return at.y < 0.98f ? Ribbing : Cloth; });
    if (!sculptor.far()) {
        sculptor.use(dyed(Dye::Shirt, 0.84f));
        sculptor.print(body, 1, PrintLift, {6, 3}, [](float u, float v) {
            return Sculptor::Mark{{u * (0.06f + 0.04f * v), 1.12f - 0.12f * v}};
        });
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
    const auto body = addShirtBody(sitter, {Collar, Hem}, [](Vec3 at) {
        const bool bib = at.y < 1.33f && at.z > 0 && std::abs(at.x) < 0.11f;
        return bib || at.y < (at.z > -0.02f ? 1.13f : 0) || between(at.y, 1.05f, 1.13f) ? Cloth : Cotton;
    });
    if (!sitter.sculptor.far()) {
        sitter.sculptor.use(Cloth);
        sitter.sculptor.onBothSides([&] {
            stroke(sitter.sculptor, body, 1, {0.06f, 1.45f}, {0.085f, 1.32f}, 0.022f);
        });
        printKite(sitter.sculptor, body, 1, {0, 1.25f}, 0.045f);
    }
    addCollar(sitter, Cotton);
    addSleeves(sitter, ShortSleeve, Cotton, Cloth);
}

} // namespace

void addTop(Sitter& sitter) {
    switch (sitter.figure.shirt) {
    case Shirt::Tee: return addTee(sitter);
    case Shirt::Vest: return addVest(sitter);
    case Shirt::Jersey: return addJersey(sitter);
    case Shirt::Hoodie: return addHoodie(sitter);
    case Shirt::Apron: return addApron(sitter);
    case Shirt::None: addBareTrunk(sitter, Waistband - Overlap); return addBareArms(sitter, ShoulderRoot);
    }
}

} // namespace art
