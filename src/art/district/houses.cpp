/*
 * Builds a row of houses, or one house with a roof to climb to, out of walls, openings, gardens
 * and roofs. A terrace splits its length into lots, and the headroom over each decides between a
 * house, a house behind a garden and a walled orchard. One Style goes from the ground floor up to
 * the roof. Openings are placed in a wall's own frame, where negative z points out of the wall.
 * Visible surfaces and solids are added separately, so a change to one usually needs the other.
 * The choices come from site.random in order: an added, dropped or moved draw changes those after
 * it.
 */
#include "art/district/houses.h"

#include "art/district/furniture.h"
#include "art/district/plants.h"
#include "art/district/shapes.h"

namespace art {
namespace {

constexpr Color SlabEdge = rgb(0xF2ECE0);
constexpr Finish BareBrick{cell::Brick, color::White};
constexpr std::array DoorColours{rgb(0x2A7CC8), rgb(0x2E9668), rgb(0xA2603A),
                                 rgb(0xE8E8E0), rgb(0xC8473A), rgb(0x2AA8B0)};
// The tallest parapet of a terrace house, and the fixed height of the one on the slab house.
constexpr float Parapet = 0.8f;
// The most a tiled roof rises; it is cut down to the headroom left over the walls.
constexpr float RoofRise = 1.7f;
/// How far a house with a walled garden in front stands back from the street.
constexpr float FrontGardenDepth = 2.8f;

/// What all the storeys of a house share.
struct Style {
    Finish finish;
    // Tints the doors, gates and railings, and a little of the dado, so that they match all over
    // the house.
    Color joinery;
    int window;
};

// What the street side gets on the ground floor. The back gets a Door whatever is chosen here.
enum class Entrance { Door, Garage, Shop };

Style pickStyle(Site& site, Color plaster) {
    // Repeats weight the pick: five in eight are plaster, two worn plaster and one glazed tiles.
    constexpr std::array Finishes{cell::Plaster, cell::Plaster,     cell::Plaster,     cell::Plaster,
                                  cell::Plaster, cell::WornPlaster, cell::WornPlaster, cell::GlazedTiles};
    // Braces evaluate their parts from left to right, so the three draws keep this order.
    return {{site.random.pick(Finishes), plaster},
            site.random.pick(DoorColours),
            site.random.below(cell::WindowCount)};
}

void addDoor(Site& site, float x, const Style& style) {
    constexpr float Canopy = 2.45f;
    constexpr float CanopyThickness = 0.1f;
    const Plot canopy = around({x, -0.28f}, {1.6f, 0.56f});
    panel(site.shell(cell::Door.next(site.random.below(cell::DoorCount)), style.joinery), {x, 0, -0.06f},
          {1.15f, 2.3f});
    site.trim(cell::Concrete, SlabEdge)
        .box(lift(canopy.centre(), Canopy), lift(canopy.size(), CanopyThickness));
    // The box is centred on its height, so the canopy fills 2.4 to 2.5 and the view is kept out of
    // just that slice.
    site.keepViewOut(canopy, Canopy - CanopyThickness / 2, Canopy + CanopyThickness / 2);
}

void addGate(Site& site, float x, float height, const Style& style) {
    panel(site.shell(cell::Gate.next(site.random.below(cell::GateCount)), style.joinery), {x, 0, -0.06f},
          {2.9f, height});
}

void addWindows(Site& site, float width, float spacing, const Style& style) {
    inBays(width, spacing, [&](float x, float) { addWindow(site, x, style.window); });
}

void addEntrance(Site& site, float width, Entrance entrance, const Style& style) {
    if (entrance == Entrance::Shop)
        return addShopFront(site, width,
                            cell::sign(cell::Sign::Trader, site.random.below(cell::TraderCount)));
    // Decides on which side of the middle the garage goes; the door takes the other. It is drawn
    // for a plain door too, where nothing uses it, and moving it into the branch would shift the
    // later draws.
    const float hand = site.random.chance(0.5f) ? 1 : -1;
    if (entrance == Entrance::Garage) {
        // In a wall 8 wide with hand at 1, the gate spans 0.15 to 3.05 and the door is centred on
        // -2.24, so the two stay clear of each other.
        addGate(site, hand * width * 0.2f, 2.45f, style);
        return addDoor(site, -hand * width * 0.28f, style);
    }
    addDoor(site, 0, style);
    for (const float side : {-1.0f, 1.0f}) addWindow(site, side * width * 0.3f, style.window);
}

void addBalcony(Site& site, float width, const Style& style) {
    constexpr float Railing = 1;
    const Plot floor{{-width * 0.42f, -0.95f}, {width * 0.42f, 0}};
    site.shell(cell::Concrete, SlabEdge).box(lift(floor.centre(), -0.03f), lift(floor.size(), 0.16f));
    onEachWall(site, floor, 0, [&](int side, float length) {
        // Side 2 is the edge against the house, which needs no railing.
        if (side == 2) return;
        inBays(length, 2, [&](float x, float bay) {
            panel(site.smallLeaves(cutout::Railing, style.joinery), {x, 0, 0}, {bay, Railing});
        });
    });
    // The slab is 0.16 thick around -0.03, so its underside is at -0.11. The view is kept out from
    // there to the top of the railing.
    site.keepViewOut(floor, -0.11f, Railing);
    // At z -1 the plant sits just past the floor's edge at -0.95, so it shows in front of the
    // railing.
    site.at({width * 0.3f, 0.75f, -1}, 0, [&] { addTuft(site, true); });
}

void addGroundFloor(Site& site, const Plot& plot, Entrance entrance, const Style& style) {
    addWalls(site, plot, 0, StoreyHeight, style.finish);
    const Color dado = glm::mix(shade(style.finish.colour, 0.7f), style.joinery, 0.3f);
    // The dado stands 0.025 out from the walls so as not to share their plane, yet behind the
    // doors and gates at 0.06, which must cover it.
    sides(site.shell(cell::Concrete, dado), plot.grown(0.025f), 0, 0.75f);
    onEachWall(site, plot, 0, [&](int side, float width) {
        if (side % 2 == 0) addEntrance(site, width, side == 0 ? entrance : Entrance::Door, style);
    });
    groundShade(site, plot);
}

void addUpperFloor(Site& site, const Plot& plot, float bottom, const Style& style) {
    // Drawn before the walls are visited, once for the storey; only the street side uses it.
    const bool balcony = site.random.chance(0.4f);
    addWalls(site, plot, bottom, bottom + StoreyHeight, style.finish);
    // A band that runs from 0.14 below the floor line to 0.08 above it and covers the joint
    // between two storeys.
    sides(site.trim(cell::Concrete, SlabEdge), plot.grown(0.06f), bottom - 0.14f, bottom + 0.08f);
    onEachWall(site, plot, bottom, [&](int side, float width) {
        addWindows(site, width, side == 0 ? 3 : 6, style);
        if (side == 0 && balcony) addBalcony(site, width, style);
    });
}

/// A tin roof on posts over the back of a slab.
void addShelter(Site& site, const Plot& plot) {
    constexpr float Height = 2.35f;
    constexpr float Sheet = 0.07f;
    const Plot roof{{plot.min.x, plot.centre().y}, plot.max};
    site.shell(cell::Corrugated, rgb(0xD6DCE0))
        .box(lift(roof.centre(), Height), lift(roof.size() + 0.5f, Sheet));
    site.keepViewOut(roof.grown(0.25f), Height - Sheet / 2, Height + Sheet / 2);
    // Each wall sets one post, at the same end of its own length, so the four walls give one post
    // to each corner.
    onEachWall(site, roof.grown(-0.15f), 0, [&](int, float width) {
        stick(site.shell(cell::Plain, rgb(0x8A6446)), {width / 2, 0, 0}, {width / 2, Height, 0}, 0.07f, 3);
    });
}

void addFlatRoof(Site& site, const Plot& plot, float level, float room, const Style& style) {
    site.at({0, level, 0}, 0, [&] {
        // With more than 0.8 of room the parapet is 0.3 to 0.8 high and still fits; with less it
        // is a 0.1 kerb.
        const float parapet = room > Parapet ? site.random.real(0.3f, Parapet) : 0.1f;
        MeshBuilder& wall = site.shell(cell::Concrete, glm::mix(style.finish.colour, SlabEdge, 0.6f));
        sides(wall, plot.grown(0.08f), -0.15f, parapet);
        // The plot's x limits are swapped on purpose: that turns the walls round, so that the
        // parapet is also seen from the roof.
        sides(wall, {{plot.max.x, plot.min.y}, {plot.min.x, plot.max.y}}, 0, parapet);
        // The house's solid ends at the slab: the parapet stands above it.
        site.keepViewOut(plot.grown(0.08f), -0.15f, parapet);
        mat(site.shell(cell::Concrete, SlabConcrete), plot, 0);
        site.at(lift(plot.min + Vec2(1.4f, 1.8f), 0), 0, [&] { addWaterTank(site); });
        if (site.random.chance(0.6f))
            site.at({plot.centre().x + 1.1f, 0, plot.min.y + 1}, 0,
                    [&] { addWashing(site, plot.size().x - 3.2f); });
        // The sheet's top is at 2.385, so a shelter needs the 2.5 of room asked for here.
        if (room > 2.5f && site.random.chance(0.45f)) addShelter(site, plot);
    });
}

/// A wall with a gate in it, and something growing behind.
void addFrontGarden(Site& site, const Plot& garden, const Style& style) {
    const float height = std::min(site.random.real(1.2f, 1.9f), site.headroom(garden));
    const float width = garden.size().x;
    MeshBuilder& wall = site.shell(cell::WornPlaster, glm::mix(style.finish.colour, color::White, 0.45f));
    block(wall, {garden.min, {garden.max.x, 0.2f}}, 0, height);
    for (const float x : {garden.min.x + 0.1f, garden.max.x - 0.1f})
        block(wall, {{x - 0.1f, 0.2f}, {x + 0.1f, garden.max.y}}, 0, height);
    addGate(site, -width * 0.18f, height - 0.05f, style);
    // The railing fills what is left between the wall and 2.2. The wall is at most 1.9, so at
    // least 0.3 remains.
    inBays(width, 2, [&](float x, float bay) {
        panel(site.smallLeaves(cutout::Railing, style.joinery), {x, height, 0.1f}, {bay, 2.2f - height});
    });
    site.at({width * 0.3f, height - 0.5f, 0.8f}, 0, [&] { addBush(site, 1.4f); });
    // The solid fills the whole garden and not just its walls, so nobody can get in among the
    // plants.
    block(site.solid(Solid::Wall), garden, 0, height);
    groundShade(site, garden);
}

/// Where a house would be in the way of the lines.
void addWalledOrchard(Site& site, const Plot& lot, const Style& style) {
    // The whole lot passes for a front garden, which gives it the walls, the gate and the solid.
    addFrontGarden(site, lot, style);
    mat(site.ground(Ground::Grass), lot, 0.03f);
    block(site.shell(cell::WornPlaster, SlabEdge), {{lot.min.x, lot.max.y - 0.2f}, lot.max}, 0, 1.3f);
    site.at(lift(lot.centre(), 0), 0, [&] { addWashing(site, lot.size().x - 1); });
    site.at(lift(lot.max - 2.0f, 0), 0, [&] { addBush(site, 1.8f); });
}

/// As many storeys as `room`, the headroom, allows.
void addStoreys(Site& site, const Plot& plot, float room, Entrance entrance, Style style) {
    constexpr std::array Wanted{1, 1, 2, 2, 2, 2, 3, 3};
    // The caller makes sure that room is at least one storey, so this is never 0. With 7.5 of
    // room, 7.5 / 3.1 is cut to 2, and a wanted 3 becomes 2 storeys, 6.2 high.
    const int storeys = std::min(site.random.pick(Wanted), static_cast<int>(room / StoreyHeight));
    const float height = float(storeys) * StoreyHeight;
    addGroundFloor(site, plot, entrance, style);
    for (int storey = 1; storey < storeys; ++storey) {
        // style is this function's own copy, and the change stays: once a storey is bare brick, so
        // are those above it, and a flat roof's parapet takes its tint from it.
        if (site.random.chance(0.3f)) style.finish = BareBrick;
        addUpperFloor(site, plot, float(storey) * StoreyHeight, style);
    }
    block(site.solid(Solid::Wall), plot, 0, height);
    // A tiled roof needs more than 0.9 over the walls. With 7.5 of room and two storeys, 1.3 is
    // left and the roof rises 1.3 instead of 1.7.
    if (room - height > 0.9f && site.random.chance(storeys == 1 ? 0.75f : 0.4f))
        addTiledRoof(site, plot, height, std::min(RoofRise, room - height));
    else
        addFlatRoof(site, plot, height, room - height, style);
}

/// Most houses step a little in from the street or out of the back of their lot. One that is `flush` stands
/// on the lot's front and back lines, but no higher than it would have stood with its steps, so that the
/// rest of the district is drawn as it was: a step moves a wall by less than the lines' slack.
void addHouse(Site& site, Vec2 size, Color plaster, bool flush) {
    constexpr std::array Entrances{Entrance::Door, Entrance::Door, Entrance::Garage, Entrance::Shop};
    const Style style = pickStyle(site, plaster);
    const Plot lot{{-size.x / 2, 0}, {size.x / 2, size.y}};
    // A lot too low for one storey is tried again with the house set back, since the smaller plot
    // may clear the lines.
    const bool setBack = site.random.chance(0.25f) || site.headroom(lot) < StoreyHeight;
    const Plot stepped{{lot.min.x, setBack ? FrontGardenDepth : site.random.real(0, 0.5f)},
                       lot.max - Vec2(0, site.random.real(0, 0.6f))};
    // Measured over the stepped plot even for a flush house, because this number sets its storeys
    // and roof.
    const float room = site.headroom(stepped);
    if (room < StoreyHeight) return addWalledOrchard(site, lot, style);
    if (setBack) addFrontGarden(site, {lot.min, {lot.max.x, stepped.min.y}}, style);
    // A flush house with a garden keeps its front at 2.8; only its back moves to the lot's line.
    const Plot walls = flush ? Plot{{lot.min.x, setBack ? stepped.min.y : 0}, lot.max} : stepped;
    addStoreys(site, walls, room, setBack ? Entrance::Door : site.random.pick(Entrances), style);
}

/// On the wall through the origin.
void addMural(Site& site, float width) {
    // It stands further out than the dado and ends at 2.85, below the band that starts at 2.96
    // under the next storey.
    panel(site.shell(cell::Mural.next(site.random.below(cell::MuralCount))), {0, 0.15f, -0.07f},
          {width, 2.7f});
}

void addStairs(Site& site, const Plot& flight, float landingEnd) {
    constexpr int Steps = 16;
    const float tread = flight.size().y / Steps;
    for (int step = 0; step < Steps; ++step) {
        const float z = flight.min.y + float(step) * tread;
        // Each step is as high as the ramp below is at the middle of its tread, so feet on the
        // ramp are never more than about 0.1 off the step.
        block(site.shell(cell::Concrete, SlabEdge), {{flight.min.x, z}, {flight.max.x, z + tread}}, 0,
              StoreyHeight * (float(step) + 0.5f) / Steps);
    }
    const Plot landing{{flight.min.x, flight.max.y}, {flight.max.x, landingEnd}};
    block(site.shell(cell::Concrete, SlabEdge), landing, 0, StoreyHeight);
    const Vec3 foot{flight.max.x, 0, flight.min.y};
    const Vec3 head = lift(flight.max, StoreyHeight);
    // Bodies climb a smooth ramp from the foot to the landing, not the sixteen steps.
    site.solid(Solid::Paved).quad(lift(flight.min, 0), lift(landing.min, StoreyHeight), head, foot);
    mat(site.solid(Solid::Paved), landing, StoreyHeight);
    // Closes the open side under the ramp; the other side is against the house.
    site.solid(Solid::Wall).triangle(foot, head, lift(flight.max, 0));
    sides(site.solid(Solid::Wall), landing, 0, StoreyHeight - 0.1f);
    site.smallLeaves(cutout::Railing, DoorColours[0]).quad(foot, foot + axis::Up, head + axis::Up, head);
}

} // namespace

void addTerrace(Site& site, float length, float depth) {
    int colour = site.random.below(PlasterColours.size());
    float left = -length / 2;
    inBays(length, 7.6f, [&](float middle, float width) {
        // The last house ends exactly at the row's end, without a shift. The test has half a bay
        // to spare against rounding.
        const bool last = middle + width > length / 2;
        const float right = middle + width / 2 + (last ? 0 : site.random.real(-0.7f, 0.7f));
        // The step is at least 1 and less than the ten colours, so it never lands on the same one:
        // 8 + 3 wraps to 1.
        colour = (colour + site.random.between(1, 4)) % static_cast<int>(PlasterColours.size());
        // Rows meet at their ends, where the end of one stands against the front or the back of the other,
        // as deep as a row. A step there would leave a slot between them that the body squeezes into and
        // that no view can follow.
        const bool nearEnd = std::min(left + length / 2, length / 2 - right) < depth;
        // In a row 40 long and 12 deep, a house from 8 to 16 along is flush, as 8 is less than 12;
        // one from 16 to 24 may step.
        site.at({(left + right) / 2, 0, 0}, 0, [&] {
            addHouse(site, {right - left, depth}, PlasterColours[colour], nearEnd);
        });
        // The next house starts where this one ended, shift included, so no gap opens between
        // them.
        left = right;
    });
    // The plot starts behind the deepest front garden, 2.8, and ends before the largest step at
    // the back, 0.6, so a mural has wall behind it.
    onEachWall(site, {{-length / 2, 3}, {length / 2, depth - 0.7f}}, 0, [&](int side, float width) {
        // Odd sides are the row's ends. Low headroom there could mean an orchard, with no house
        // wall to paint.
        if (side % 2 == 1 && site.headroom(around({0, 3.5f}, {width, 7})) > StoreyHeight + 0.8f)
            addMural(site, width);
    });
}

void addSlabHouse(Site& site) {
    constexpr Plot House{{-4.5f, 0}, {4.5f, 12}};
    const Style style = pickStyle(site, site.random.pick(PlasterColours));
    addGroundFloor(site, House, Entrance::Door, style);
    mat(site.shell(cell::Concrete, rgb(0xE09A78)), House, StoreyHeight);
    mat(site.solid(Solid::Paved), House, StoreyHeight);
    // The walls' solid stops 0.1 short of the paved slab, so at roof level only the slab and the
    // parapets are met.
    sides(site.solid(Solid::Wall), House, 0, StoreyHeight - 0.1f);
    // The street side has no parapet: a careless step ends in a fall.
    for (const Plot& wall :
         {Plot{House.min, {-4.3f, 12}}, Plot{{-4.3f, 11.8f}, House.max}, Plot{{4.3f, 0}, {4.5f, 7}}}) {
        block(site.shell(cell::WornPlaster, style.finish.colour), wall, StoreyHeight, StoreyHeight + Parapet);
        block(site.solid(Solid::Wall), wall, StoreyHeight, StoreyHeight + Parapet);
    }
    site.at({House.min.x, 0, 6}, 90, [&] { addMural(site, 7); });
    site.at({-3.6f, StoreyHeight, 7}, 90, [&] { addWashing(site, 5); });
    addStairs(site, {{4.5f, 0.5f}, {6.3f, 7}}, 10);
}

} // namespace art
