/*
 * Models the neck, head, face fittings, hair and headgear of a figure as meshes, at three levels
 * of detail. Nearly everything is placed through onHead, which turns two angles and a lift into a
 * point on the bare head, and hair and caps are shells over that surface down to an edge given as
 * a table. addHead runs the steps: neck first, then the bare head, its features unless seen from
 * afar, then hair and hat. The sculptor carries paint and rigging from one step to the next, so a
 * step that changes the rigging must put it back. At the end all but the neck is enlarged, so
 * every measure here is for the head before that.
 */
#include "art/people/face.h"
#include "art/people/figure.h"

#include <array>

namespace art {
namespace {

using enum Detail;

constexpr Paint Locks = dyed(Dye::Hair);
constexpr Paint Felt = dyed(Dye::Hat);

/// A point of the bare head, in degrees round from the front and down from the crown, `lift` metres off it.
Vec3 onHead(float round, float down, float lift = 0) {
    // Height runs from 1 at the crown to -1 under the chin, and jaw is how far below the middle a
    // point lies, 0 above it. Powers over 2 make the outline fuller than a circle. At 90 degrees
    // down the girth is 1 and the head 0.09 wide to each side; at 180 the girth is 0 and the point
    // has moved 0.05 forward, which makes the chin. The max keeps a rounding error from putting a
    // negative number under the root.
    const float height = std::cos(glm::radians(down));
    const float jaw = std::max(-height, 0.0f);
    const float girth = std::sqrt(std::max(1 - std::pow(std::abs(height), height > 0 ? 2.25f : 2.7f), 0.0f));
    const Section slice{.y = joint::Skull.y + height * (height > 0 ? 0.112f : 0.136f),
                        .width = 0.09f * girth * (1 - 0.2f * jaw * jaw),
                        .front = 0.096f * girth,
                        .back = 0.108f * girth * (1 - 0.25f * jaw),
                        .z = joint::Skull.z + 0.05f * std::pow(jaw, 2.6f)};
    const Vec3 point = slice.point(round, 2.3f);
    // The lift points away from the middle of the skull, not along the surface's own normal.
    return point + glm::normalize(point - joint::Skull) * lift;
}

/// How far down something reaches, in degrees, at each eighth of the way from the brow to the nape.
using Edge = std::array<float, 9>;

constexpr Edge Hairline{57, 56, 62, 92, 84, 102, 114, 119, 122};
constexpr Edge FramedHairline{52, 62, 78, 100, 88, 110, 122, 126, 128};
constexpr Edge CapEdge{66, 67, 70, 74, 78, 82, 85, 87, 88};
constexpr Edge BeardEdge{134, 131, 119, 96, 96, 96, 96, 96, 96};

float reachOf(const Edge& edge, float round) {
    // Folds both sides of the head onto one table: 45 and 315 degrees both give 2, which is the
    // third entry.
    const float at = (180 - std::abs(wrapDegrees(round) - 180)) / 22.5f;
    // At the nape the position is exactly 8. Holding the step at 7 keeps step + 1 inside the
    // table, and the blend of 1 still yields the last entry.
    const int step = std::min(static_cast<int>(at), 7);
    return glm::mix(edge[step], edge[step + 1], at - float(step));
}

// Head, shells and bucket hat share this count, so that their corners fall at the same angles.
// Sixteen sides are 22.5 degrees apart and meet every entry of an Edge.
int headSides(const Sculptor& sculptor) {
    return sculptor.choose(16, 8, 5);
}

/// Covers the head down to an edge, where it tucks in. `thickness` is by the point of the head under it.
void addShell(Sculptor& sculptor, const Edge& edge, const std::function<float(Vec3)>& thickness) {
    const int rows = sculptor.choose(6, 3, 2);
    // Few sides cut the corners, and need more room.
    const float room = 0.005f * float(sculptor.choose(0, 1, 3));
    // Except from afar there is one row more than `rows`, for the tuck. With 6 rows v climbs in
    // sevenths and `along` in sixths: it reaches 1 at the edge, and 7/6 on the extra row, which
    // goes 2 degrees further down and 6 millimetres under the skin. The limit of 1.01 leaves room
    // for rounding at the edge itself.
    sculptor.sheet({headSides(sculptor), sculptor.far() ? rows : rows + 1}, [&](float u, float v) {
        const float reach = reachOf(edge, 360 * u);
        const float along = sculptor.far() ? v : v * float(rows + 1) / float(rows);
        if (along > 1.01f) return onHead(360 * u, reach + 2, -0.006f);
        return onHead(360 * u, reach * along, thickness(onHead(360 * u, reach * along)) + room);
    });
}

/// Thick on top, and short at the back and sides.
auto tapering(float thickness) {
    // Only 6 millimetres up to a height of 1.58, rising to the full thickness at 1.72.
    return [=](Vec3 at) { return 0.006f + thickness * glm::smoothstep(1.58f, 1.72f, at.y); };
}

/// A pointed lock that grows from the head at `root` toward `tip`.
void addLock(Sculptor& sculptor, Vec3 root, Vec3 tip, float radius) {
    const float length = glm::distance(root, tip);
    // The profile runs along y, so the quarter turn lays it along the way to the tip. The
    // direction out of the head serves as up, which turns the lock's thinner side to the scalp;
    // its blunt end sinks one radius behind the root.
    const Quat along = lookRotation(tip - root, root - joint::Skull) * euler(90, 0, 0);
    sculptor.loft({{length, 0, 0, 0},
                   {length * 0.55f, radius * 0.8f, radius * 0.6f, radius * 0.6f, Near, 0, -0.006f},
                   {0, radius, radius * 0.7f, radius * 0.7f},
                   {-radius, 0, 0, 0, Near}},
                  sculptor.choose(5, 3, 3), 2, {root, along});
}

void addQuiff(Sculptor& sculptor) {
    // The shell is darker than the locks that go over it, so that gaps between them read as
    // shadow.
    sculptor.use(dyed(Dye::Hair, 0.72f));
    addShell(sculptor, Hairline, tapering(0.01f));
    if (sculptor.far()) return;
    // Round and down to each root; then the way to its tip.
    constexpr std::pair<Vec2, Vec3> Tufts[] = {
        {{-40, 48}, {0.03f, 0.032f, 0.035f}},   {{-13, 46}, {0.03f, 0.042f, 0.045f}},
        {{15, 46}, {0.028f, 0.046f, 0.046f}},   {{42, 49}, {0.018f, 0.042f, 0.042f}},
        {{-50, 24}, {0.022f, 0.022f, 0.06f}},   {{50, 24}, {0.018f, 0.028f, 0.06f}},
        {{0, 8}, {0.018f, 0.022f, 0.07f}},      {{150, 24}, {-0.004f, 0.034f, 0.055f}},
        {{-140, 26}, {0.008f, 0.032f, 0.055f}}, {{180, 38}, {0.008f, 0.04f, 0.045f}},
    };
    sculptor.use(Locks);
    for (const auto& [at, sweep] : Tufts) {
        const Vec3 root = onHead(at.x, at.y, 0.007f);
        addLock(sculptor, root, root + sweep, 0.035f);
    }
    // Behind, the locks lie flat over the darker, cropped hair.
    for (const float round : {112.0f, 146.0f, 180.0f, 214.0f, 248.0f}) {
        // Is 1 at the middle of the back, 0.5 at 146 and 214, and 0 at the outermost two, so the
        // tips end at 96, 90 and 84 degrees down, lower toward the nape.
        const float nearNape = 1 - std::abs(round - 180) / 68;
        addLock(sculptor, onHead(round, 46, 0.012f), onHead(round + 6, 84 + 12 * nearNape, 0.021f), 0.04f);
    }
}

/// A round cushion of hair, studded with curls where it is seen from close by.
void addCurls(Sculptor& sculptor, float depth) {
    constexpr int Curls = 28;
    constexpr float GoldenAngle = 137.5f;
    // Subtracting part of z makes the cushion thinner over the forehead than at the same height
    // behind.
    const auto thickness = [=](Vec3 at) {
        return 0.006f + depth * glm::smoothstep(1.54f, 1.7f, at.y - 0.45f * at.z);
    };
    addShell(sculptor, Hairline, thickness);
    for (int curl = 0; sculptor.near() && curl < Curls; ++curl) {
        // Turning by the golden angle each time spreads the curls without visible rows, and the
        // square root keeps them about equally dense from crown to edge. The first sits some 6.5
        // degrees down; the 8 taken off keeps the last ones inside the hairline. The angle grows
        // far past 360, which reachOf wraps.
        const float round = GoldenAngle * float(curl);
        const float down = (reachOf(Hairline, round) - 8) * std::sqrt((float(curl) + 0.5f) / Curls);
        const float lift = thickness(onHead(round, down));
        const Vec3 root = onHead(round, down, lift);
        const float radius = 0.031f + 0.3f * lift;
        sculptor.use(dyed(Dye::Hair, curl % 2 ? 1 : 0.84f));
        sculptor.loft({{0.017f, 0, 0, 0},
                       {0.009f, 0.65f * radius, 0.65f * radius, 0.65f * radius},
                       {-0.014f, radius, radius, radius}},
                      5, 2, {root, Quat(axis::Up, glm::normalize(root - joint::Skull))});
    }
}

void addPonytail(Sculptor& sculptor) {
    sculptor.rigging = rig::tresses;
    sculptor.loft({{1.715f, 0, 0, 0, Far, 0, -0.12f},
                   {1.695f, 0.03f, 0.03f, 0.03f, Middle, 0, -0.135f},
                   {1.64f, 0.044f, 0.036f, 0.038f, Far, 0, -0.162f},
                   {1.56f, 0.046f, 0.036f, 0.038f, Middle, 0, -0.168f},
                   {1.48f, 0.036f, 0.028f, 0.03f, Near, 0, -0.16f},
                   {1.42f, 0.022f, 0.018f, 0.02f, Middle, 0, -0.158f},
                   {1.35f, 0, 0, 0, Far, 0, -0.172f}},
                  sculptor.choose(8, 5, 3));
    // Whatever is added next, the hair tie and a hat included, must move with the head, so this
    // comes before the early return.
    sculptor.rigging = rig::head;
    if (!sculptor.near()) return;
    sculptor.use(dyed(Dye::Shirt));
    sculptor.shapes([](MeshBuilder& band) {
        band.within({{0, 1.692f, -0.113f}, euler(-65, 0, 0)}, [&] { band.torus(0.028f, 0.016f, 8, 4); });
    });
}

/// What is left of a bald man's hair: a band from ear to ear.
void addFringeOfHair(Sculptor& sculptor) {
    // Ten columns over 225 degrees are again 22.5 apart, matching the head's corners. The outer
    // rim of the sheet lies 2 millimetres off the skin and the rest 16, so the band closes onto
    // the scalp.
    sculptor.sheet({sculptor.choose(10, 5, 3), 4, false}, [](float u, float v) {
        const float round = glm::mix(67.5f, 292.5f, u);
        return onHead(round, glm::mix(66.0f, reachOf(Hairline, round), v),
                      between(v, 0.1f, 0.9f) && between(u, 0.01f, 0.99f) ? 0.016f : 0.002f);
    });
}

void addHair(Sculptor& sculptor, Hair style, bool underHat) {
    sculptor.use(Locks);
    if (style == Hair::Balding) return addFringeOfHair(sculptor);
    const bool tied = style == Hair::Ponytail || style == Hair::Bun;

    // Under a hat every style but the balding one is reduced to a thin shell of at most 11
    // millimetres, against the cap's 19, so that no hair comes through. A ponytail or bun is still
    // added below.
    if (underHat || style == Hair::Crop)
        addShell(sculptor, tied ? FramedHairline : Hairline, tapering(0.005f));
    else if (tied)
        addShell(sculptor, FramedHairline, [](Vec3) { return 0.014f; });
    else if (style == Hair::Quiff)
        addQuiff(sculptor);
    else
        addCurls(sculptor, style == Hair::Afro ? 0.042f : 0.012f);
    if (style == Hair::Ponytail) addPonytail(sculptor);
    if (style == Hair::Bun)
        sculptor.shapes([&](MeshBuilder& bun) {
            bun.ellipsoid({0, 1.745f, -0.075f}, Vec3(0.052f), sculptor.choose(8, 5, 4),
                          sculptor.choose(5, 3, 2));
        });
}

void addBeard(Sculptor& sculptor) {
    sculptor.use(Locks);
    // The top row lies 1 millimetre off the skin and the others 8, which gives the beard a soft
    // upper edge. It starts lowest in front, at 134 degrees down, to leave the mouth free.
    sculptor.sheet({sculptor.choose(8, 4, 2), sculptor.choose(4, 2, 2), false}, [](float u, float v) {
        const float round = glm::mix(-90.0f, 90.0f, u);
        return onHead(round, glm::mix(reachOf(BeardEdge, round), 172.0f, v), v > 0 ? 0.008f : 0.001f);
    });
}

void addCap(Sculptor& sculptor, float peakYaw) {
    sculptor.use(Felt);
    addShell(sculptor, CapEdge, [](Vec3) { return 0.019f; });
    const bool backward = peakYaw != 0;
    // The outer pose turns about the middle of the skull, so a yaw of 180 carries the peak round
    // to the back. There it sits lower and slopes more, since CapEdge comes down to 88 degrees
    // behind but only 66 in front.
    const Pose peak =
        Pose{joint::Skull, euler(0, peakYaw, 0)} *
        Pose{{0, backward ? 0.014f : 0.054f, backward ? 0.115f : 0.098f}, euler(backward ? 14 : 8, 0, 0)};
    sculptor.use(dyed(Dye::Hat, 0.8f));
    sculptor.loft({{0.026f, 0, 0, 0, Far, 0, -0.02f},
                   {0.003f, 0.086f, 0.098f, 0.06f},
                   {-0.004f, 0.086f, 0.098f, 0.06f, Near},
                   {0, 0, 0, 0}},
                  sculptor.choose(12, 6, 4), 2.6f, peak);
}

void addBucketHat(Sculptor& sculptor) {
    const auto ring = [](float y, float radius, Detail keptTo) {
        return Section{y, radius, radius * 1.1f, radius * 1.16f, keptTo};
    };
    sculptor.pattern = [](Vec3 at) {
        // The hat is tilted by 7 degrees, whose tangent is about 0.12; taking that share of z away
        // makes the band follow the tilt.
        const bool band = between(at.y - 0.12f * at.z, 1.676f, 1.7f);
        return band ? dyed(Dye::Hat, 0.6f) : Felt;
    };
    // From the crown down to the brim at 0.148, then back up and inward, which forms the underside
    // of the brim.
    sculptor.loft({ring(0.142f, 0, Far), ring(0.134f, 0.078f, Far), ring(0.12f, 0.09f, Near),
                   ring(0.068f, 0.102f, Middle), ring(0.044f, 0.105f, Far), ring(0.012f, 0.148f, Far),
                   ring(0.04f, 0.08f, Middle)},
                  headSides(sculptor), 2.2f, {joint::Skull, euler(-7, 0, 0)});
}

void addGlasses(Sculptor& sculptor) {
    const Pose lens{{0.037f, 1.622f, 0.109f}, euler(0, 11, 0) * euler(90, 0, 0)};
    const auto plate = [&](float ahead, float size) {
        const Section rim{ahead, 0.032f * size, 0.024f * size, 0.019f * size};
        sculptor.loft({{ahead + 0.003f, 0, 0, 0}, rim, {ahead - 0.005f, 0, 0, 0}}, sculptor.choose(10, 6, 0),
                      2.9f, lens);
    };
    sculptor.onBothSides([&] {
        sculptor.use(dyed(Dye::Glasses));
        plate(0, 1);
        sculptor.shapes([](MeshBuilder& frame) {
            // Half of the bridge, from the middle line to the lens; the other side completes it.
            frame.rod({0, 1.632f, 0.116f}, {0.014f, 1.632f, 0.114f}, 0.0035f, 0.0035f, 3);
            frame.rod({0.066f, 1.633f, 0.104f}, {0.093f, 1.635f, 0.06f}, 0.004f, 0.004f, 3);
            frame.rod({0.093f, 1.635f, 0.06f}, {0.099f, 1.635f, -0.005f}, 0.004f, 0.003f, 3);
        });
        sculptor.pattern = [](Vec3 at) { return Paint{at.y > 1.626f ? rgb(0x2A4258) : rgb(0x141C2A)}; };
        // Smaller than the frame and 2 millimetres ahead of it, so that the frame shows only as a
        // rim.
        plate(0.002f, 0.8f);
    });
}

void addNoseAndEars(Sculptor& sculptor, float noseSize) {
    // The size scales width and projection but not the back, so a smaller nose stays rooted at the
    // same depth. The zeros for the far level below are never used, as addHead skips the nose and
    // ears there.
    const auto ring = [&](float y, float width, float front, Detail keptTo) {
        return Section{y, width * noseSize, front * noseSize, 0.012f, keptTo, 0, 0.099f};
    };
    sculptor.use(dyed(Dye::Skin, rgb(0xFFF0EA)));
    sculptor.loft({ring(1.632f, 0.006f, 0.003f, Far), ring(1.602f, 0.011f, 0.019f, Near),
                   ring(1.589f, 0.018f, 0.025f, Far), ring(1.58f, 0.015f, 0.016f, Near),
                   ring(1.576f, 0, 0, Far)},
                  sculptor.choose(8, 4, 0));
    sculptor.onBothSides([&] {
        sculptor.shapes([&](MeshBuilder& ear) {
            ear.within({{0.092f, 1.612f, -0.002f}, euler(-10, -25, -8)}, [&] {
                ear.ellipsoid({}, {0.01f, 0.027f, 0.018f}, sculptor.choose(6, 4, 0),
                              sculptor.choose(4, 2, 0));
            });
        });
    });
}

} // namespace

void addHead(Sitter& sitter) {
    Sculptor& sculptor = sitter.sculptor;
    const Figure& figure = sitter.figure;
    sculptor.rigging = rig::trunk;
    sculptor.use(dyed(Dye::Skin, 0.92f));
    sculptor.loft(sitter.anatomy.neck, sitter.limbSides());

    // Marks where the enlargement starts. The neck comes before it and keeps its size, to go on
    // fitting the trunk.
    const std::size_t firstVertex = sculptor.vertices().size();
    sculptor.rigging = rig::head;
    sculptor.use(Skin);
    const auto head = sculptor.sheet({headSides(sculptor), sculptor.choose(12, 6, 3)},
                                     [](float u, float v) { return onHead(360 * u, 180 * v); });
    if (!sculptor.far()) {
        addFace(sculptor, head, figure);
        addNoseAndEars(sculptor, figure.build == Build::Feminine ? 0.78f : 1);
        if (figure.beard == Beard::Full) addBeard(sculptor);
        if (figure.glasses == Glasses::Shades) addGlasses(sculptor);
    }
    addHair(sculptor, figure.hair, figure.hat != Hat::None);
    if (figure.hat == Hat::Bucket)
        addBucketHat(sculptor);
    else if (figure.hat != Hat::None)
        addCap(sculptor, figure.hat == Hat::BackwardCap ? 180 : 0);

    // Modelled true to life, a head looks small on the screen.
    constexpr Vec3 Enlargement{1.12f, 1.06f, 1.06f};
    // Scales about the skull's middle, which stays put: a point 0.1 to the side moves to 0.112,
    // one 0.1 above to 0.106. Hair, hat and glasses grow along with the head and so keep their
    // fit.
    for (Vertex& vertex : sculptor.vertices().subspan(firstVertex))
        vertex.position = joint::Skull + (vertex.position - joint::Skull) * Enlargement;
}

} // namespace art
