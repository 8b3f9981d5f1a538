/*
 * Models what is worn from the waist down, along with the bare legs and feet. addTrousers builds a
 * pair of trousers or a skirt for both sides and returns a height a little above its hem; addLeg
 * takes such a height as `top` and leaves out any leg, sock or boot above it. Pieces are profiles
 * cut from the figure's own anatomy and padded outward, so they follow its build. Heights are
 * metres above the ground, but along the foot y is the distance ahead of the ankle.
 */
#include "art/people/figure.h"

namespace art {
namespace {

using enum Detail;

constexpr float Waistband = 1.005f;
constexpr float Crotch = 0.815f;

// The leg ends inside the foot, whose top reaches about 0.1, and socks end inside the shoe, so
// that neither shows an open end.
constexpr float LegEnd = 0.06f;
constexpr float ShoeTop = 0.08f;
constexpr float Ease = 0.007f;
constexpr float Overlap = 0.04f;

constexpr Paint Cloth = dyed(Dye::Trousers);
constexpr Paint Seam = dyed(Dye::Trousers, 0.76f);
constexpr Paint Upper = dyed(Dye::Shoes);
constexpr Paint Rubber{rgb(0x3A2E28)};

/// From the toes to the heel: y is the distance ahead, and the back is the top of the foot.
const Profile& footProfile() {
    static const Profile profile{
        {0.196f, 0, 0, 0},
        {0.182f, 0.034f, 0.012f, 0.008f, Middle, -0.004f},
        {0.13f, 0.047f, 0.014f, 0.017f},
        {0.08f, 0.043f, 0.014f, 0.036f, Near},
        {0.03f, 0.039f, 0.014f, 0.068f, Middle},
        {-0.034f, 0.037f, 0.014f, 0.074f},
        {-0.056f, 0.027f, 0.012f, 0.036f, Near},
        {-0.066f, 0, 0, 0},
    };
    return profile;
}

void loftFoot(Sitter& sitter, const Profile& profile) {
    sitter.sculptor.rigging = rig::foot;
    sitter.sculptor.loft(profile, sitter.sculptor.choose(8, 4, 3), 2.5f,
                         {{joint::Ankle.x, 0.027f, 0}, euler(90, 0, 0)});
}

void addBareFoot(Sitter& sitter) {
    sitter.sculptor.use(Skin);
    loftFoot(sitter, footProfile());
}

void addShoe(Sitter& sitter, float padding, Pattern pattern) {
    Profile shoe = footProfile();
    // The sections of no width are the tips of toe and heel, and move outward along the foot. The
    // others are rebuilt wider: a padding of 0.007 takes the ball of the foot from 0.047 to 0.054.
    // The rebuilt section names no sideways offset, so the one at the toes is dropped and the shoe
    // comes out symmetrical.
    for (Section& section : shoe) {
        if (section.width == 0)
            section.y += section.y > 0 ? padding : -padding;
        else
            section = {section.y, section.width + padding, section.front + 0.006f,
                       section.back + 1.6f * padding, section.keptTo};
    }
    sitter.sculptor.pattern = std::move(pattern);
    loftFoot(sitter, shoe);
}

void addSole(Sitter& sitter, float thickness, float margin, Paint paint) {
    if (sitter.sculptor.far()) return;
    // Centred 0.1 ahead of the ankle, it reaches from 0.07 behind it to 0.2 ahead, just past the
    // heel and toes of the foot. The margin is added before `level` scales it.
    const Section edge = Section{thickness, 0.05f, 0.1f, 0.17f, Far, joint::Ankle.x, 0.1f}.padded(margin);
    const auto level = [&](float y, float size) {
        return Section{y, edge.width * size, edge.front * size, edge.back * size, Far, edge.x, edge.z};
    };
    sitter.sculptor.rigging = rig::foot;
    sitter.sculptor.use(paint);
    // From the middle of the upper face out to the rim, down to the ground and back to the middle:
    // a closed slab.
    sitter.sculptor.loft({level(thickness, 0), edge, level(0, 1), level(0, 0)},
                         sitter.sculptor.choose(12, 6, 0), 2.9f);
}

void addStrap(Sitter& sitter, float from, float to) {
    if (sitter.sculptor.far()) return;
    sitter.sculptor.use(Upper);
    // Both ends are distances ahead of the ankle, the larger first, as the profile runs from toes
    // to heel.
    loftFoot(sitter, cut(footProfile(), {from, to}, 0.005f));
}

/// A length of the leg, bare or in something tight; none of it above `top`, where trousers cover it.
void addShank(Sitter& sitter, float top, float from, float to, float padding, Paint paint) {
    // In jeans `top` is 0.155, so a boot leg from 0.215 to 0.06 begins at 0.155, while its cuff
    // from 0.25 to 0.215 disappears altogether.
    from = std::min(from, top);
    if (from <= to) return;
    sitter.sculptor.rigging = rig::leg;
    sitter.sculptor.use(paint);
    Profile shank = cut(sitter.anatomy.leg, {from, to}, padding);
    // Starts the piece 3 millimetres under the skin, which gives its upper rim a visible
    // thickness.
    if (padding > 0 && sitter.sculptor.near())
        shank.insert(shank.begin(), sectionAt(sitter.anatomy.leg, from).padded(-0.003f));
    sitter.sculptor.loft(shank, sitter.limbSides());
}

/// Lengths are metres.
struct TrouserCut {
    float hem;
    /// The legs hang no narrower than this.
    float radius;
    Paint belt, cuff, side;
};

/// A point of the right half of a pair of trousers, which is the leg below and half the seat above.
Vec3 onTrousers(const Sitter& sitter, const Section& leg, float angle) {
    const Vec3 onLeg = leg.point(angle, 2);
    // From the fly, round the outside, to the seam behind; what is left over lies inside the body.
    const float round = wrapDegrees(60.01f - angle);
    // Under a shirt they are drawn in, so that no pose can push them through it.
    const bool covered = sitter.figure.shirt != Shirt::None && leg.y > 0.95f;
    const Section seat =
        sectionAt(sitter.anatomy.trunk, std::max(leg.y, 0.88f)).padded(covered ? -Ease : Ease);
    Vec3 onSeat = round < 301 ? seat.point(-0.6f * round, Anatomy::TrunkSquareness) : Vec3();
    onSeat.y = leg.y;
    // Purely leg up to 0.76, half and half at 0.86, purely seat from 0.96.
    Vec3 point = glm::mix(onLeg, onSeat, glm::smoothstep(0.76f, 0.96f, leg.y));
    // Above the crotch both seams are put exactly on the middle line, so that the two halves meet
    // without a gap.
    if (leg.y > Crotch && !between(round, 1, 299)) point.x = 0;
    return point;
}

float addPair(Sitter& sitter, const TrouserCut& style) {
    constexpr float BeltBottom = 0.975f;
    const float cuffTop = style.hem + 0.035f;
    const float radius = style.radius * (sitter.figure.build == Build::Feminine ? 0.8f : 1);
    Profile tube = cut(sitter.anatomy.leg, {0.935f, Crotch + 0.01f, cuffTop, style.hem}, Ease);
    // No size is needed for these two: both lie above 0.96, where onTrousers takes only the seat.
    tube.insert(tube.begin(), {{Waistband, 0, 0, 0}, {BeltBottom, 0, 0, 0, Middle}});
    for (Section& section : tube)
        for (const auto reach : {&Section::width, &Section::front, &Section::back})
            section.*reach = std::max(section.*reach, radius);
    // Turns the hem inward to just under the skin. It must follow the loop above, which would
    // widen it to the radius and leave the leg end open.
    tube.push_back(sectionAt(sitter.anatomy.leg, style.hem + 0.004f).padded(-Ease));
    tube.back().keptTo = Middle;

    Sculptor& sculptor = sitter.sculptor;
    sculptor.rigging = rig::trousers;
    sculptor.pattern = [=](Vec3 at) {
        if (at.y > BeltBottom) return style.belt;
        if (at.y < cuffTop) return style.cuff;
        return at.x > joint::Hip.x && between(at.z, 0, 0.036f) ? style.side : Cloth;
    };
    sculptor.onBothSides([&] {
        sculptor.wrap(tube, sculptor.choose(12, 6, 6),
                      [&](const Section& leg, float angle) { return onTrousers(sitter, leg, angle); });
    });
    // The bare leg has to begin this far above the hem, so that it stays hidden as the cloth
    // moves: 0.64 for a hem at 0.6.
    return style.hem + Overlap;
}

void addCargoPockets(Sitter& sitter) {
    // The feminine bermudas end at 0.66, and a pocket 0.11 tall about 0.69 would hang out below
    // them.
    if (!sitter.sculptor.near() || sitter.figure.build == Build::Feminine) return;
    const Section thigh = sectionAt(sitter.anatomy.leg, 0.7f);
    sitter.sculptor.rigging = rig::leg;
    sitter.sculptor.use(Seam);
    sitter.sculptor.onBothSides([&] {
        sitter.sculptor.shapes([&](MeshBuilder& pocket) {
            pocket.box({thigh.x + thigh.width + 0.002f, 0.69f, 0}, {0.026f, 0.11f, 0.085f});
        });
    });
}

float addSkirt(Sitter& sitter) {
    constexpr float Hem = 0.6f;
    Profile skirt = cut(sitter.anatomy.trunk, {Waistband, 0.91f}, Ease + 0.003f);
    // The last section rises inside to a point at 0.64 and closes the skirt from below. The height
    // returned is 0.68, above that point, so the legs pass through the closing surface and their
    // upper ends stay out of sight.
    skirt.insert(skirt.end(), {{0.78f, 0.2f, 0.125f, 0.135f},
                               {Hem + 0.035f, 0.22f, 0.15f, 0.15f, Middle},
                               {Hem, 0.225f, 0.155f, 0.155f},
                               {Hem + 0.04f, 0, 0, 0, Middle}});
    sitter.sculptor.rigging = rig::skirt;
    sitter.sculptor.pattern = [](Vec3 at) { return at.y < Hem + 0.035f ? Seam : Cloth; };
    sitter.sculptor.loft(skirt, sitter.sculptor.choose(16, 8, 6), Anatomy::TrunkSquareness);
    return Hem + 2 * Overlap;
}

} // namespace

float addTrousers(Sitter& sitter) {
    const bool feminine = sitter.figure.build == Build::Feminine;
    switch (sitter.figure.trousers) {
    case Trousers::BoardShorts:
        return addPair(sitter, {feminine ? 0.7f : 0.6f, 0.078f, Cotton, Cotton, Cotton});
    case Trousers::Bermudas:
        addCargoPockets(sitter);
        return addPair(sitter, {feminine ? 0.66f : 0.46f, 0.072f, Rubber, Seam, Cloth});
    case Trousers::Jeans: return addPair(sitter, {0.115f, 0.056f, Rubber, Seam, Cloth});
    // Leaves the switch for the skirt after it, so that every path returns a height.
    case Trousers::Skirt: break;
    }
    return addSkirt(sitter);
}

// Builds only the leg on the side of joint::Ankle, without the mirroring that the trousers do
// themselves. Neighbouring pieces overlap: a trainer's sock begins at 0.165 while the skin goes on
// down to 0.15.
void addLeg(Sitter& sitter, float top) {
    const auto bareDownTo = [&](float y) { addShank(sitter, top, top, y, 0, Skin); };
    switch (sitter.figure.shoes) {
    case Shoes::FlipFlops:
        bareDownTo(LegEnd);
        addBareFoot(sitter);
        addStrap(sitter, 0.112f, 0.088f);
        return addSole(sitter, 0.014f, 0.002f, Upper);
    case Shoes::Sandals:
        bareDownTo(LegEnd);
        addBareFoot(sitter);
        addStrap(sitter, 0.15f, 0.122f);
        addStrap(sitter, 0.085f, 0.052f);
        // addStrap and addSole leave themselves out from afar, but addShank does not, so the ankle
        // strap needs its own check.
        if (!sitter.sculptor.far()) addShank(sitter, top, 0.125f, 0.1f, 0.005f, Upper);
        return addSole(sitter, 0.022f, 0.004f, Rubber);
    case Shoes::Trainers:
        bareDownTo(0.15f);
        addShank(sitter, top, 0.165f, ShoeTop, 0.002f, Cotton);
        addShoe(sitter, 0.007f, [](Vec3 at) {
            return at.z > 0.17f || (between(at.z, 0.03f, 0.13f) && std::abs(at.x - joint::Ankle.x) < 0.02f)
                       ? Cotton
                       : Upper;
        });
        return addSole(sitter, 0.028f, 0.008f, Cotton);
    case Shoes::FootballBoots:
        bareDownTo(0.4f);
        addShank(sitter, top, 0.42f, 0.37f, 0.004f, Upper);
        addShank(sitter, top, 0.37f, ShoeTop, 0.002f, Cotton);
        addShoe(sitter, 0.004f, [](Vec3 at) { return between(at.z, 0.03f, 0.08f) ? Charcoal : Upper; });
        return addSole(sitter, 0.014f, 0.002f, Charcoal);
    case Shoes::Boots:
        bareDownTo(0.23f);
        // The cuff is padded 2 millimetres more than the boot's leg, so it stands out as a rim.
        addShank(sitter, top, 0.25f, 0.215f, 0.014f, dyed(Dye::Shoes, 0.65f));
        addShank(sitter, top, 0.215f, LegEnd, 0.012f, Upper);
        addShoe(sitter, 0.012f, [](Vec3 at) { return at.z > 0.13f ? dyed(Dye::Shoes, 0.8f) : Upper; });
        return addSole(sitter, 0.034f, 0.013f, Rubber);
    }
}

} // namespace art
