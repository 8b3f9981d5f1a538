/*
 * Holds a row of habits for each rig, which habitsOf finds by the rig's number. The rows stand in
 * the order of those numbers, B01 first and Pro last, so a new rig needs its row in the matching
 * place.
 */
#include "game/rivals/rig_table.h"

namespace game {
namespace {

// These point to members, not to values, so the table can be constexpr while the angles in
// MenuState change.
constexpr auto R45 = &MenuState::rand45g;
constexpr auto R90 = &MenuState::rand90g;
constexpr auto R180 = &MenuState::rand180g;
constexpr auto R360 = &MenuState::rand360g;

// clang-format off
constexpr std::array<RigHabits, RigCount> Habits{{
    {18, 4, 90,  36, {R45,  R180, R45,  0.6f}, {800, 400, 1.2f, {R45, R360, R90, 0.8f}}}, // B01
    {20, 4, 90,  36, {R180, R90,  R45,  0.4f}, {600, 300, 1.4f, {R45, R180, R45, 0.6f}}}, // B02
    {22, 4, 90,  36, {R90,  R180, R360, 0.6f}, {500, 200, 1.6f, {R90, R360, R90, 0.8f}}}, // B03
    {16, 4, 90,  36, {R45,  R360, R90,  0.8f}, {700, 400, 1.8f, {R45, R360, R90, 0.8f}}}, // B04
    {16, 4, 80,  36, {R45,  R360, R90,  0.8f}, {600, 200, 2.0f, {R90, R180, R45, 0.8f}}}, // B05
    {20, 4, 90,  36, {R90,  R360, R45,  0.8f}, {600, 300, 1.2f, {R45, R360, R90, 0.8f}}}, // B06
    {20, 3, 80,  36, {R90,  R360, R90,  0.8f}, {700, 300, 1.4f, {R90, R360, R45, 0.8f}}}, // B07
    {20, 3, 80,  36, {R45,  R180, R45,  0.8f}, {800, 400, 1.6f, {R90, R180, R90, 0.8f}}}, // B08
    {20, 4, 80,  36, {R90,  R360, R45,  0.8f}, {600, 400, 1.8f, {R45, R360, R90, 0.8f}}}, // B09
    {20, 3, 80,  36, {R45,  R360, R90,  0.8f}, {800, 400, 2.0f, {R45, R360, R45, 0.8f}}}, // B10
    {18, 0, 100, 12, {R45,  R180, R45,  0.6f}, {}},                                       // Fnd
    {18, 0, 0,   48, {R45,  R180, R45,  0.6f}, {}},                                       // Pro
}};
// clang-format on

} // namespace

const RigHabits& habitsOf(Rig rig) {
    // Numbers start at 1, so number 12 takes index 11, the last row. One outside the table makes
    // at() throw.
    return Habits.at(numberOf(rig) - 1);
}

} // namespace game
