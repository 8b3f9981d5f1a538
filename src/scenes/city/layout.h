#pragma once

#include "art/district/plan.h"

#include <vector>

/// Where things stand in the city. Every spot is on the ground, or on the slab that it names.
namespace scenes::layout {

using namespace art::plan;

constexpr int AreaCount = 4;
/// The sky is clear from anywhere this near to a flying ground's centre, and nothing stands there.
constexpr float GroundRadius = 8;
/// How far a bench's seat is above its spot.
constexpr float SeatHeight = 0.45f;

/// Where rivals may stand. Neighbouring areas share them, so that most streets can keep tall houses.
namespace stand {
constexpr Spot SouthRoad = onPavement(89.5f, 35.5f);
constexpr Spot SouthSlab = onSlab(111, 22.5f);
constexpr Spot SouthCorner = onPavement(164, 35.5f);
constexpr Spot SquareWest = onPavement(106, 60);
constexpr Spot SquareEast = onPavement(150, 62);
constexpr Spot CarParkWest = onStreet(178, 66);
constexpr Spot CarParkEast = onStreet(208, 66);
constexpr Spot CarParkCorner = onPavement(166.5f, 86);
constexpr Spot SouthWestSlab = onSlab(82, 66);
constexpr Spot SouthWestYard = onPavement(56, 66);
constexpr Spot EastRoad = onPavement(235, 89.5f);
constexpr Spot WestRoad = onPavement(21, 153.5f);
constexpr Spot PitchCorner = onStreet(172, 107);
constexpr Spot PitchNorthWest = onPavement(166.5f, 150);
constexpr Spot PitchNorthEast = onPavement(219.5f, 150);
constexpr Spot MarketCorner = onPavement(84, 106);
constexpr Spot MarketNorthWest = onPavement(40, 150);
constexpr Spot MarketNorthEast = onPavement(89.5f, 150);
constexpr Spot GardenSouthWest = onPavement(114, 108);
constexpr Spot GardenSouthEast = onPavement(142, 108);
constexpr Spot GardenWest = onPavement(108, 128);
constexpr Spot GardenEast = onPavement(148, 128);
constexpr Spot ParkSouthWest = onPavement(102.5f, 166.5f);
constexpr Spot ParkSouthEast = onPavement(153.5f, 168);
constexpr Spot ParkNorthWest = onStreet(109, 215);
constexpr Spot ParkNorthEast = onStreet(148, 215);
constexpr Spot NorthWestSlab = onSlab(63, 172);
constexpr Spot NorthEastSlab = onSlab(193, 172);
constexpr Spot NorthWestYard = onPavement(70, 188);
constexpr Spot NorthEastYard = onPavement(186, 188);
} // namespace stand

struct Area {
    /// The centre of the flying ground, which is also the centre of the duel circle.
    Spot ground;
    Spot respawn;
    Spot pro;
    /// The ground under the middle of the companion's bench; she faces the spot's way.
    Spot seat;
    Spot bicycle;
    /// The stall, which faces its customers; in the first area, the shop's counter.
    Spot stall;
    Spot savePoint;
    /// In front of the clothes rail.
    Spot wardrobe;
    /// Rivals 7, 8 and 10 keep their third area's spots in the fourth, so those must suit both.
    std::array<Spot, 10> rivals;

    constexpr Vec3 duelCentre() const { return ground.position; }
    /// Behind the counter.
    Pose attendant() const { return stall.pose() * Pose{{0, 0, -0.9f}}; }
};

constexpr std::array<Area, AreaCount> Areas{{
    {.ground = onPavement(128, 60),
     .respawn = onPavement(128, 57),
     .pro = onPavement(141, 70, 230),
     .seat = onPavement(116, 69, 120),
     .bicycle = onPavement(138, 55, 30),
     .stall = onPavement(115, 84.6f, 180),
     .savePoint = onPavement(123, 78, 180),
     .wardrobe = onPavement(107, 75, 0),
     .rivals = {stand::GardenSouthWest, stand::GardenSouthEast, stand::CarParkWest, stand::SouthWestSlab,
                stand::SouthRoad, stand::SouthCorner, stand::MarketCorner, stand::PitchCorner,
                stand::SouthSlab, stand::CarParkCorner}},
    {.ground = onStreet(193, 114),
     .respawn = onStreet(193, 111),
     .pro = onStreet(205, 123, 230),
     .seat = onStreet(181, 109, 40),
     .bicycle = onStreet(202, 107, 20),
     .stall = onStreet(213, 111, 270),
     .savePoint = onStreet(208, 105.5f, 0),
     .wardrobe = onStreet(186, 106.5f, 180),
     .rivals = {stand::PitchNorthWest, stand::PitchNorthEast, stand::GardenEast, stand::GardenSouthEast,
                stand::CarParkWest, stand::CarParkEast, stand::NorthEastSlab, stand::EastRoad,
                stand::ParkSouthEast, stand::SquareEast}},
    {.ground = onPavement(63, 112),
     .respawn = onPavement(63, 109),
     .pro = onPavement(75, 119, 240),
     .seat = onPavement(51, 108, 50),
     .bicycle = onPavement(73, 106, 340),
     .stall = onPavement(50, 119, 120),
     .savePoint = onPavement(56, 104.5f, 0),
     .wardrobe = onPavement(44, 112, 270),
     .rivals = {stand::MarketNorthWest, stand::WestRoad, stand::SquareWest, stand::GardenSouthWest,
                stand::SouthWestSlab, stand::SouthWestYard, stand::NorthWestSlab, stand::MarketNorthEast,
                stand::ParkSouthWest, stand::GardenWest}},
    {.ground = onStreet(128, 178),
     .respawn = onStreet(128, 175),
     .pro = onStreet(141, 184, 240),
     .seat = onStreet(117, 187, 130),
     .bicycle = onStreet(137, 171, 20),
     .stall = onStreet(113, 176, 90),
     .savePoint = onStreet(120, 169.5f, 0),
     .wardrobe = onStreet(146, 175, 90),
     .rivals = {stand::ParkNorthWest, stand::ParkNorthEast, stand::NorthWestYard, stand::NorthEastYard,
                stand::GardenEast, stand::PitchNorthWest, stand::NorthWestSlab, stand::MarketNorthEast,
                stand::NorthEastSlab, stand::GardenWest}},
}};

/// Areas are numbered from 1; before the player has entered one (0), the first stands in.
constexpr const Area& area(int number) {
    return Areas[number < 1 ? 0 : number - 1];
}

constexpr Spot Start = area(1).ground;

/// Kerbside places, out of the traffic's lanes: three in area 1, four in area 2, four in area 3.
constexpr std::array<Spot, 11> ParkingSpots{
    onStreet(120, 45.6f, 270),  onStreet(156.4f, 70, 180), onStreet(99.6f, 68, 0),
    onStreet(186, 83, 0),       onStreet(192, 83, 0),      onStreet(163.6f, 122, 0),
    onStreet(222.4f, 118, 180), onStreet(92.4f, 116, 180), onStreet(92.4f, 136, 180),
    onStreet(33.6f, 120, 0),    onStreet(64, 92.4f, 90)};

/// The chest faces the spot's way.
constexpr std::array<Spot, 5> ChestPlaces{onSlab(113, 30, 200), onSlab(195, 177, 180),
                                          onPavement(62, 74, 180), onStreet(131, 213, 180),
                                          onPavement(63, 150, 180)};

/// An edge of the map: the strip that turns the player back, and where to.
struct Limit {
    Plot strip;
    Spot back;
};

/// South, east, north and west.
constexpr std::array<Limit, 4> Limits{{
    {{{0, 4}, {256, 14}}, onStreet(98, 28, 0)},
    {{{246, 0}, {254, 246}}, onStreet(236, 98, 270)},
    {{{0, 246}, {246, 254}}, onStreet(158, 236, 180)},
    {{{2, 0}, {10, 256}}, onStreet(20, 158, 90)},
}};

/// The 41 waypoints of the traffic's loop round the southern blocks, each facing along the street.
std::vector<Spot> trafficLoopA();
/// The 45 of its loop round the northern blocks.
std::vector<Spot> trafficLoopB();
/// The 121 waypoints of the pedestrians' walk past all four areas.
std::vector<Spot> pedestrianLoop();

} // namespace scenes::layout
