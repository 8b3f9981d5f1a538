/*
 * Defines the one-off effects as constant data, with no logic of its own. Palettes feed tables of
 * bursts, and the EffectLook objects at the end wrap those tables in spans, some with a distance
 * added. A span does not own what it points at, so the tables have to stay at namespace scope,
 * where they live as long as the program. The cells name pictures in the strip that
 * ParticlePictures paints, so a new kind of particle needs a picture there first.
 */
#include "art/effects/effects.h"

namespace art::effect {
namespace {

using enum ParticlePictures::Cell;

// Shared by both kinds of sparks, by Hit and by Crash, so a new shade here shows in all four. A
// palette cannot take the name of a cell, such as Star or Puff, because the using enum above
// already puts those names in this scope.
constexpr Color Fire[] = {rgb(0xFFE95C), rgb(0xFFC21F), rgb(0xFF9A14), rgb(0xFF5E14)};
constexpr Color Flash[] = {rgb(0xFFE9A8)};
/// Light added to a bright sky only whitens it, so what burns up there covers more than it glows.
constexpr Color Ember[] = {rgb(0xFFB52E)};
constexpr Color Tissue[] = {rgb(0xFF3B5C), rgb(0xFFD21F), rgb(0x1FC46A), rgb(0x2A8CFF),
                            rgb(0xFF7A1A), rgb(0xC94BFF), rgb(0xFFFFFF)};
// The second value thins the colour, so that overlapping puffs stay see-through.
constexpr Color Earth[] = {rgb(0xD9B98C, 0.7f), rgb(0xC9A372, 0.6f), rgb(0xE8D5B5, 0.6f)};
constexpr Color Smoke[] = {rgb(0x8A8A90, 0.6f), rgb(0xB8B5B0, 0.55f)};
constexpr Color Grit[] = {rgb(0x5A524C), rgb(0x8C8176), rgb(0xB5A898)};
constexpr Color Water[] = {rgb(0xE4F7FF), rgb(0xA8E0F5), rgb(0x7CC8EC)};
constexpr Color Magic[] = {rgb(0xFFFFFF), rgb(0x8CF0FF), rgb(0xB8FFD9)};

// clang-format off
constexpr Burst SparksBursts[] = {
    {.count = 1, .cell = Glow, .colors = Ember, .seconds{0.35f}, .size{1.1f}, .growth = 1.4f, .glow = 0.1f},
    {.count = 20, .cell = Spark, .colors = Fire, .seconds{0.4f, 0.8f}, .size{0.08f, 0.13f}, .growth = 0.6f,
     .speed{2, 5.5f}, .gravity = 5, .drag = 2.5f, .streak = 0.1f, .glow = 0.05f},
    {.count = 1, .cell = Star, .seconds{0.25f}, .size{0.9f}, .growth = 0.4f, .spin = 200, .glow = 0.2f},
};
// A larger relative of SparksBursts: its counts add up to 47 against 22, and its sparks last up to
// 1.4 seconds instead of 0.8. Designated initialisers must follow the order in which Burst
// declares its members, so a value added to a row has to be slotted into that order or it will not
// compile.
constexpr Burst CutSparksBursts[] = {
    {.count = 1, .cell = Glow, .colors = Ember, .seconds{0.5f}, .size{2}, .growth = 1.5f, .glow = 0.1f},
    {.count = 1, .cell = Ring, .colors = Flash, .seconds{0.3f}, .size{0.4f}, .growth = 6, .glow = 0.2f},
    {.count = 44, .cell = Spark, .colors = Fire, .seconds{0.6f, 1.4f}, .size{0.09f, 0.16f}, .growth = 0.6f,
     .speed{2.5f, 9}, .gravity = 4, .drag = 2.8f, .streak = 0.11f, .glow = 0.05f},
    {.count = 1, .cell = Star, .seconds{0.35f}, .size{2.2f}, .growth = 0.3f, .spin = 120, .glow = 0.2f},
};
constexpr Burst GlintBursts[] = {
    {.count = 9, .cell = Star, .colors = Magic, .seconds{0.4f, 0.9f}, .size{0.25f, 0.5f}, .growth = 0.2f,
     .speed{0.4f, 1.4f}, .lift = 0.3f, .radius = 0.25f, .drag = 2, .spin = 160, .glow = 0.4f},
};
// Weak gravity against strong drag lets the scraps flutter, where the grit of CrashBursts drops at
// 9.8 with no drag set.
constexpr Burst PaperBursts[] = {
    {.count = 22, .cell = Scrap, .colors = Tissue, .seconds{1.2f, 2.2f}, .size{0.09f, 0.2f}, .speed{1, 4},
     .lift = 1, .radius = 0.2f, .gravity = 2.5f, .drag = 3, .spin = 420, .tumbles = true},
};
constexpr Burst DustBursts[] = {
    {.count = 8, .cell = Puff, .colors = Earth, .seconds{0.6f, 1.1f}, .size{0.35f, 0.6f}, .growth = 2.4f,
     .speed{0.5f, 1.3f}, .lift = 0.9f, .radius = 0.2f, .drag = 3, .spin = 50},
};
constexpr Burst SplashBursts[] = {
    {.count = 4, .cell = Puff, .colors = Water, .seconds{0.4f, 0.6f}, .size{0.4f, 0.6f}, .growth = 2,
     .speed{0.3f, 0.8f}, .lift = 1, .drag = 3, .spin = 60},
    {.count = 26, .cell = Drop, .colors = Water, .seconds{0.5f, 0.9f}, .size{0.04f, 0.1f},
     .speed{0.6f, 2}, .lift = 3.2f, .radius = 0.25f, .gravity = 9.8f, .streak = 0.025f},
};
// The coins list no colours because their picture is already painted in gold, while the other
// cells are painted white.
constexpr Burst CoinsBursts[] = {
    {.count = 14, .cell = Coin, .seconds{0.9f, 1.3f}, .size{0.16f, 0.22f}, .speed{0.6f, 1.6f}, .lift = 4.2f,
     .gravity = 8, .spin = 540, .tumbles = true},
    {.count = 8, .cell = Star, .colors = Flash, .seconds{0.5f, 1}, .size{0.2f, 0.4f}, .growth = 0.2f,
     .speed{0.5f, 1.5f}, .lift = 1.6f, .radius = 0.3f, .drag = 1.5f, .spin = 160, .glow = 0.5f},
};
constexpr Burst ConfettiBursts[] = {
    {.count = 70, .cell = Scrap, .colors = Tissue, .seconds{1.8f, 3}, .size{0.06f, 0.11f}, .speed{1.5f, 5},
     .lift = 5, .gravity = 3, .drag = 2.6f, .spin = 520, .tumbles = true},
};
// Gravity is negative for the stars, the reverse of the other tables, so it carries them upward on
// top of their lift.
constexpr Burst TeleportBursts[] = {
    {.count = 1, .cell = Ring, .colors = Magic, .seconds{0.5f}, .size{0.6f}, .growth = 6, .lift = 1, .glow = 0.6f},
    {.count = 26, .cell = Star, .colors = Magic, .seconds{0.6f, 1.2f}, .size{0.12f, 0.3f}, .growth = 0.2f,
     .speed{0.1f, 0.5f}, .lift = 1.2f, .radius = 0.8f, .gravity = -1.5f, .spin = 200, .glow = 0.5f},
};
constexpr Burst HitBursts[] = {
    {.count = 1, .cell = Ring, .colors = Flash, .seconds{0.25f}, .size{0.3f}, .growth = 5, .glow = 0.4f},
    {.count = 8, .cell = Star, .colors = Fire, .seconds{0.35f, 0.6f}, .size{0.2f, 0.35f}, .growth = 0.4f,
     .speed{2, 4}, .lift = 1, .drag = 4, .spin = 400, .glow = 0.2f},
};
constexpr Burst CrashBursts[] = {
    {.count = 7, .cell = Puff, .colors = Smoke, .seconds{0.8f, 1.5f}, .size{0.6f, 1}, .growth = 2.4f,
     .speed{0.5f, 1.5f}, .lift = 1.3f, .radius = 0.3f, .drag = 2, .spin = 50},
    {.count = 12, .cell = Scrap, .colors = Grit, .seconds{0.5f, 0.9f}, .size{0.05f, 0.13f}, .speed{1.5f, 4},
     .lift = 2.5f, .gravity = 9.8f, .spin = 700, .tumbles = true},
    {.count = 22, .cell = Spark, .colors = Fire, .seconds{0.25f, 0.6f}, .size{0.03f, 0.06f}, .speed{3, 7},
     .lift = 1.5f, .gravity = 9.8f, .drag = 1, .streak = 0.04f, .glow = 0.3f},
};
constexpr Burst DebrisBursts[] = {
    {.count = 4, .cell = Puff, .colors = Earth, .seconds{0.4f, 0.8f}, .size{0.25f, 0.4f}, .growth = 2.2f,
     .speed{0.4f, 1}, .lift = 0.7f, .drag = 3, .spin = 60},
    {.count = 8, .cell = Scrap, .colors = Grit, .seconds{0.4f, 0.7f}, .size{0.03f, 0.07f}, .speed{0.8f, 2},
     .lift = 2, .gravity = 9.8f, .spin = 700, .tumbles = true},
};
// clang-format on

} // namespace

// The extern declarations in the header give these external linkage; a const at namespace scope
// would otherwise stay private to its file. The second value is growsBeyond, so Sparks starts to
// grow past 18 metres.
const EffectLook Sparks{SparksBursts, 18};
const EffectLook CutSparks{CutSparksBursts, 18};
const EffectLook Glint{GlintBursts, 14};
const EffectLook PaperBurst{PaperBursts, 16};
// From here on growsBeyond keeps its default of infinity, a distance that is never exceeded, so
// these effects do not grow.
const EffectLook Dust{DustBursts};
const EffectLook Splash{SplashBursts};
const EffectLook Coins{CoinsBursts};
const EffectLook Confetti{ConfettiBursts};
const EffectLook Teleport{TeleportBursts};
const EffectLook Hit{HitBursts};
const EffectLook Crash{CrashBursts};
const EffectLook Debris{DebrisBursts};

} // namespace art::effect
