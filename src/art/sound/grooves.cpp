/*
 * Defines the five grooves as one-bar patterns of sixteen steps, which the pieces refer to by
 * name. Each groove joins a bass line, a strumming pattern and three sets of drum lines. It holds
 * only views of the drum arrays, so those must live as long as the program does. Each bass line
 * has its `a` in the last two steps, just before the next bar's chord.
 */
#include "art/sound/score.h"

namespace art::music {
namespace {

using enum Drum;
using enum Program;

// clang-format off
constexpr DrumLine SambaDrums[]{
    {Kick,          "x..o x..o x..o x..o", 0.8f},
    {Surdo,         ".... X... .... X..o", 0.9f},
    {Pandeiro,      "xoox Xoox xoox Xoox", 0.62f},
    {Rim,           "x.x. xx.x .x.x .xx.", 0.75f}};
// Samba and Batucada share this set and the fill below, so a change here is heard in both. The
// agogos take turns by the beat, high on the first and third, low on the second and fourth.
constexpr DrumLine SambaColour[]{
    {HighAgogo,     "x.x. .... xx.x ....", 0.55f},
    {LowAgogo,      ".... x.xx .... .x.x", 0.55f},
    {HighCuica,     ".... .... ..x. x...", 0.6f},
    {LowCuica,      "..x. .... .... ..x.", 0.6f}};
// The tom strikes just where the repique rests, so together they fill all eight steps of the half
// bar. The fills of the other grooves also keep the first half silent.
constexpr DrumLine SambaFill[]{
    {Repique,       ".... .... X.ox .XoX", 0.75f},
    {Tom,           ".... .... .x.. x...", 0.8f}};

constexpr DrumLine BatucadaDrums[]{
    {Kick,          "X..o X..o X..o X..o", 0.85f},
    {Tom,           "x... .... x... ....", 0.85f},
    {Surdo,         ".... X.x. .... Xx.x", 0.95f},
    {Snare,         "XooX ooXo XoXo oXXo", 0.62f},
    {Shaker,        "Xoox Xoox Xoox Xoox", 0.7f}};

constexpr DrumLine BaiaoDrums[]{
    {Kick,          "X..x .... X..x ..o.", 0.85f},
    {Surdo,         "...x .... ...x ....", 0.8f},
    {Rim,           "..o. ..x. ..o. x.x.", 0.75f},
    {MutedTriangle, "x..o x..o x..o x..o", 0.78f},
    {Triangle,      "..x. ..x. ..x. ..x.", 0.62f}};
constexpr DrumLine BaiaoColour[]{
    {Block,         "x..x ..x. x..x ..x.", 0.55f},
    {Pandeiro,      "..xo ..xo ..xo ..xo", 0.55f}};
constexpr DrumLine BaiaoFill[]{
    {Tom,           ".... .... .xx. xx.x", 0.8f}};

// The rim's strokes are 3, 3, 4, 3 and 3 steps apart, counting the last gap into the next bar.
constexpr DrumLine BossaDrums[]{
    {Kick,          "x..o x..o x..o x..o", 0.78f},
    {Rim,           "x..x ..x. ..x. .x..", 0.82f},
    {Cabasa,        "xoxo xoxo xoxo xoxo", 0.66f}};
constexpr DrumLine BossaColour[]{
    {Conga,         ".... ..xo .... ..x.", 0.55f},
    {Triangle,      "x... .... .... ....", 0.45f}};
constexpr DrumLine BossaFill[]{
    {Tumba,         ".... .... ...x .xox", 0.65f}};

constexpr DrumLine FunkDrums[]{
    {Kick,          "X..x ..o. ..X. ....", 1},
    {Clap,          "...x ..x. .... X...", 0.72f},
    {Tumba,         ".... ..x. x.x. ..x.", 0.8f},
    {Slap,          "...x .... .... x..o", 0.8f},
    {HiHat,         "x.o. x.oo x.o. x.oo", 0.6f}};
// The conga falls between the strokes of the slap and the tumba above, so no step has two of these
// hand drums.
constexpr DrumLine FunkColour[]{
    {Conga,         ".x.. x... .x.x .x..", 0.65f},
    {HighAgogo,     "x..x ..x. .... ....", 0.45f}};
constexpr DrumLine FunkFill[]{
    {Snare,         ".... .... x.xo xxxX", 0.75f}};

} // namespace

// The three drum sets have the same type, as have the lilt and the level: swapping them compiles,
// so keep to the order in `Groove`. The `extern` declaration in score.h is what lets other sources
// link to these constants.
constexpr Groove Samba{
    DoubleBass,     "1-.1 5--5 1-.1 5--a",
    SteelGuitar,    "x.xX .xo. x.X. oX.o", 62,
    SambaDrums, SambaColour, SambaFill, 0.08f, 1.55f};

constexpr Groove Batucada{
    FingerBass,     "1-.1 5-.5 8-.1 5-a-",
    SteelGuitar,    "X.oX .oX. X.X. oXX.", 62,
    BatucadaDrums, SambaColour, SambaFill, 0.1f, 1.25f};

constexpr Groove Baiao{
    FingerBass,     "1--5 --8. 1--5 --a.",
    Accordion,      "..Xo ..X. ..Xo ..x-", 55,
    BaiaoDrums, BaiaoColour, BaiaoFill, 0.04f, 1.65f};

constexpr Groove Bossa{
    DoubleBass,     "1--1 5--5 1--1 5--a",
    NylonGuitar,    "X-.X -.X- ..X- .X--", 54,
    BossaDrums, BossaColour, BossaFill, 0.02f, 1.75f};

constexpr Groove Funk{
    SynthBass,      "1--1 -.1. ..1- 8.a.",
    ElectricPiano,  "X-.x -.X- ..x. X-..", 57,
    FunkDrums, FunkColour, FunkFill, 0, 1.6f};
// clang-format on

} // namespace art::music
