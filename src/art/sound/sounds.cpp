/*
 * Draws the game's sound effects as short recipes of layered tones and noise, which the `Sounds`
 * constructor binds to a name, a length and a peak. Each recipe gets a `Sketch`, places its layers
 * at times in seconds from the start of the clip, and may then call `saturate` and `echo`, which
 * work on what has been laid down so far. Levels inside a recipe matter only relative to one
 * another, since the finished clip is scaled to its peak. Times do not stretch with the clip, so a
 * changed length must be checked against the recipe's latest layer.
 */
#include "art/sound/sounds.h"

#include "art/sound/sketch.h"

#include <cmath>
#include <utility>

namespace art {
namespace {

using namespace timbre;

/// The pitch that many semitones above the C over middle C.
float note(int semitones) {
    // Dividing as a float keeps the steps between octaves: 12 gives 1046.5 Hz, -12 gives 261.6 Hz.
    return 523.25f * std::exp2(float(semitones) / 12);
}

/// Strikes notes one after another.
void run(Sketch& s, Timbre timbre, std::initializer_list<int> notes, float gap, Envelope each) {
    // `each` is a copy, so moving its start leaves the caller's envelope alone. A gap shorter than
    // the envelope lets the notes ring over one another.
    for (const int semitones : notes) {
        s.tone(timbre, note(semitones), each);
        each.at += gap;
    }
}

// Both layers fall in pitch, which gives the sense of weight: at 170 the drum glides from 272 to
// 119 Hz and the noise from 1190 to 510 Hz.
void thud(Sketch& s, float at, float pitch, float level) {
    s.tone(Drum, {pitch * 1.6f, pitch * 0.7f}, {at, 0.2f, level});
    s.noise({pitch * 7, pitch * 3}, 0.8f, {at, 0.1f, level * 0.8f});
}

void clinks(Sketch& s, int count, float at, float seconds, float level) {
    for (int i = 0; i < count; ++i) {
        // Every strike has its own slot and starts within the first 70% of it, so strikes stay in
        // order and never bunch up completely. Nine over 0.42 s have slots of about 47 ms.
        const float time = at + seconds * (float(i) + s.random.real(0, 0.7f)) / float(count);
        s.tone(Metal, s.random.real(2600, 4200), {time, 0.2f, level * s.random.real(0.4f, 1), 0.0006f});
    }
}

// Buttons and rewards.

void button(Sketch& s, int kind) {
    // Indexed by `kind`, so there must be a pair for each clip in `buttons`, in the order given
    // there.
    constexpr std::pair<int, int> Notes[] = {{7, 7}, {7, 12}, {4, -3}, {12, 9}, {0, 7}};
    const auto [first, second] = Notes[kind];
    s.noise(2400, 2, {0, 0.018f, 0.5f, 0.0008f});
    s.tone(Marimba, note(first), {0, 0.16f});
    // A pair of equal notes means a single tap. Otherwise the second note starts before the first
    // has died away and ends at 0.285 s, inside the 0.32 s clip.
    if (second != first) s.tone(Marimba, note(second), {0.065f, 0.22f});
    s.echo(0.1f);
}

void coinsFalling(Sketch& s) {
    clinks(s, 9, 0, 0.42f, 0.4f);
    run(s, Bell, {12, 19}, 0.09f, {0.02f, 0.55f, 0.6f});
    s.echo(0.15f);
}

void till(Sketch& s) {
    s.crackle(14, {900, 3000}, {0, 0.12f, 1.2f, 0.01f, 0.08f});
    thud(s, 0.1f, 170, 0.5f);
    run(s, Bell, {21, 24}, 0.02f, {0.13f, 0.7f, 0.6f});
    clinks(s, 5, 0.22f, 0.3f, 0.2f);
}

void flourish(Sketch& s) {
    run(s, Marimba, {0, 4, 7, 9, 12}, 0.07f, {0, 0.3f});
    run(s, Bell, {16, 19, 24}, 0.05f, {0.35f, 0.8f, 0.45f});
    s.noise({5000, 9000}, 2, {0.2f, 0.8f, 0.12f, 0.2f});
    s.echo(0.22f);
}

void paperPickedUp(Sketch& s) {
    s.crackle(20, {2000, 6000}, {0, 0.16f, 0.7f, 0.02f});
    run(s, Marimba, {4, 7, 14}, 0.06f, {0.02f, 0.28f});
    s.echo(0.18f);
}

void shimmer(Sketch& s) {
    s.noise({300, 5000}, 3, {0, 0.8f, 0.8f, 0.3f});
    run(s, Bell, {-5, 0, 2, 7, 12, 14, 19}, 0.06f, {0.05f, 0.45f, 0.3f, 0.01f});
    s.echo(0.3f);
}

void chestOpening(Sketch& s) {
    s.tone(Reed, {95, 170}, {0, 0.34f, 0.2f, 0.05f, 0.2f}, {45, 0.9f, 0.05f});
    thud(s, 0.33f, 140, 0.8f);
    run(s, Bell, {7, 12, 16, 19}, 0.08f, {0.4f, 0.7f, 0.45f});
    clinks(s, 8, 0.45f, 0.5f, 0.2f);
    s.echo(0.18f);
}

// Kites and lines.

void tautLine(Sketch& s) {
    // Wobbles count whole swings per loop, so each ends where it began and the join is not heard.
    // In this two-second loop 44 swings make a flutter of 22 a second.
    s.bed(2700, 5, 0.6f, {3, 0.25f, 0.08f});
    s.bed(1250, 22, 0.5f, {2, 0.3f, 0.04f});
    s.bed(500, 1, 0.35f, {44, 0.6f});
}

void whippingLine(Sketch& s) {
    s.bed(1100, 4, 1, {5, 0.75f, 0.35f});
    s.bed(3200, 1.5f, 0.25f, {52, 0.8f});
}

void spinningReel(Sketch& s) {
    // The ticks are spaced over exactly one second, so the loop must last one second for the gap
    // across the join to match the others, about 38 ms.
    constexpr int Ticks = 26;
    for (int i = 0; i < Ticks; ++i)
        s.noise(s.random.real(1500, 1900), 6, {float(i) / Ticks, 0.022f, 1, 0.001f});
    s.drone(Pluck, 156, 0.1f, {6, 0.4f, 0.02f});
    s.bed(3600, 2, 0.14f, {6, 0.5f});
}

// Also opens `winningCut` and `losingCut`. It saturates before they add their notes, so only the
// snap itself is thickened there.
void snap(Sketch& s) {
    s.noise({6000, 2200}, 0.8f, {0, 0.04f, 2.2f, 0.0005f});
    s.tone(Pluck, {920, 240}, {0.004f, 0.3f, 0.6f}, {14, 0.2f, 0.05f});
    s.noise({3400, 600}, 5, {0.02f, 0.36f, 0.5f, 0.03f});
    s.saturate(1.5f);
}

void winningCut(Sketch& s) {
    snap(s);
    // Two blasts on a samba whistle.
    s.tone(Whistle, {2150, 2300}, {0.16f, 0.11f, 0.2f, 0.01f, 0.06f}, {44, 0.5f, 0.03f});
    s.tone(Whistle, {2200, 2450}, {0.3f, 0.3f, 0.2f, 0.01f, 0.18f}, {44, 0.5f, 0.03f});
    // The notes start together with the first blast, at 0.16 s, once the sharpest part of the snap
    // is over.
    run(s, Marimba, {0, 7, 12}, 0.07f, {0.16f, 0.5f, 0.5f});
    s.echo(0.2f);
}

void losingCut(Sketch& s) {
    snap(s);
    run(s, Pluck, {-5, -9}, 0.16f, {0.18f, 0.3f, 0.35f});
    // Slides from 261.6 down to 220 Hz, starting together with the thud below.
    s.tone(Pluck, {note(-12), note(-15)}, {0.5f, 0.65f, 0.45f});
    thud(s, 0.5f, 75, 0.5f);
    s.echo(0.2f);
}

void rubbingLines(Sketch& s) {
    s.crackle(70, {2500, 9000}, {0, 0.45f, 1, 0.01f, 0.1f});
    s.noise({3000, 4800}, 9, {0, 0.4f, 0.3f, 0.02f});
}

void catching(Sketch& s) {
    s.noise({700, 2600}, 2, {0, 0.22f, 0.6f, 0.1f});
    run(s, Pluck, {-5, 0, 4, 7}, 0.055f, {0.1f, 0.45f, 0.5f});
    s.tone(Bell, note(12), {0.33f, 0.5f, 0.5f});
    s.echo(0.2f);
}

void tearing(Sketch& s) {
    s.crackle(150, {1200, 6000}, {0, 0.42f, 1, 0.05f, 0.24f});
    s.noise({1400, 3600}, 1.2f, {0, 0.44f, 0.35f, 0.06f, 0.2f});
}

void kiteHittingGround(Sketch& s) {
    // The bounces get weaker with time: 0.6, 0.46 and 0.24. A bounce at 0.3 s or later would have
    // no positive level left.
    for (const float at : {0.0f, 0.07f, 0.18f})
        s.tone(Marimba, s.random.real(620, 900), {at, 0.06f, 0.6f - 2 * at});
    thud(s, 0, 150, 0.6f);
    s.crackle(55, {1200, 5000}, {0, 0.42f, 0.9f});
}

// People.

void stepOnEarth(Sketch& s, int) {
    s.noise(s.random.real(200, 260), 1.2f, {0, 0.11f, 1, 0.006f});
    s.crackle(30, {900, 3800}, {0, 0.17f, 0.4f, 0.02f});
}

void stepOnConcrete(Sketch& s, int) {
    s.tone(Drum, {s.random.real(170, 210), 120}, {0, 0.07f, 0.6f});
    s.noise(s.random.real(1000, 1400), 1.6f, {0, 0.045f, 0.9f, 0.001f});
    // A second, softer contact 45 to 60 ms after the first, like the sole following the heel.
    s.noise(s.random.real(1900, 2500), 1.4f, {s.random.real(0.045f, 0.06f), 0.05f, 0.4f});
}

void feetLanding(Sketch& s) {
    thud(s, 0, 105, 1);
    thud(s, 0.045f, 130, 0.6f);
    s.crackle(30, {900, 3500}, {0.01f, 0.26f, 0.4f});
}

void tumble(Sketch& s) {
    // Three blows at full, about 0.66 and about 0.4 of the level, with the scraping noise below
    // running on between and after them.
    for (const float at : {0.0f, 0.24f, 0.43f}) thud(s, at, s.random.real(85, 120), 1 - 1.4f * at);
    s.noise({1300, 500}, 0.9f, {0.1f, 0.85f, 0.25f, 0.15f, 0.2f});
    s.crackle(60, {700, 3000}, {0.15f, 0.8f, 0.25f, 0.1f, 0.2f});
    s.saturate(1.8f);
}

void impact(Sketch& s, int kind) {
    // Each kind is 18 Hz higher than the last: 90, 108, 126 and 144 Hz for the four clips.
    thud(s, 0, 90 + 18 * float(kind), 1);
    s.noise({s.random.real(1400, 2200), 500}, 1, {0, 0.08f, 1, 0.001f});
    s.crackle(12, {800, 2500}, {0.03f, 0.25f, 0.3f});
    s.saturate(2);
}

// Vehicles.

/// Four cylinders, no two quite alike, firing `rate` times in a loop of one second.
void motor(Sketch& s, int rate, float exhaust) {
    // The unequal levels repeat every four firings, so `rate` should be a multiple of four, or the
    // pattern breaks at the join. The rates in use, 88 and 60, give 22 and 15 full rounds.
    constexpr float Cylinders[] = {1, 0.72f, 0.9f, 0.62f};
    for (int i = 0; i < rate; ++i) {
        // At 88 firings the starts are about 11 ms apart while each tone lasts 35 ms, so they
        // overlap. The last ones run past the end and wrap round to the beginning.
        const float at = float(i) / float(rate), level = Cylinders[i % 4] * s.random.real(0.88f, 1);
        s.tone(Drum, {exhaust, exhaust * 0.8f}, {at, 0.035f, level});
        s.noise(exhaust * 5, 1.5f, {at, 0.014f, level * 0.4f, 0.001f});
    }
    // Whole hertz complete whole cycles in a loop of one second. The overtones that follow swing
    // `rate / 4` times, once for each round of the four cylinders.
    s.drone(Pluck, float(rate), 0.3f, {3, 0.1f});
    // A phone's speaker gives nothing of the note itself, so its overtones must carry it.
    s.drone(Reed, float(2 * rate), 0.16f, {rate / 4, 0.5f});
    s.bed(1700, 1.5f, 0.04f);
    s.saturate(1.7f);
}

void freewheel(Sketch& s) {
    // An even count, so that the alternation of loud and soft ticks carries on across the join.
    // The 36 swings of the upper bed make two for each tick.
    constexpr int Ticks = 18;
    for (int i = 0; i < Ticks; ++i)
        s.tone(Metal, s.random.real(2500, 2700), {float(i) / Ticks, 0.016f, i % 2 ? 0.2f : 0.3f, 0.0005f});
    s.bed(380, 1.2f, 0.3f, {2, 0.25f});
    s.bed(1500, 4, 0.08f, {36, 0.8f});
}

void jet(Sketch& s) {
    s.bed(170, 1, 1, {34, 0.4f});
    s.bed(900, 0.8f, 0.6f, {3, 0.1f, 0.1f});
    // Only the pitch swings here; the loudness stays level.
    s.bed(4200, 7, 0.25f, {2, 0, 0.03f});
    s.saturate(1.6f);
}

void collision(Sketch& s, int kind) {
    thud(s, 0, 70, 1.6f);
    // The kind sets the size of the crash: five pieces of metal and four clinks for 0, eight and
    // twelve for 1.
    for (int i = 0; i < 5 + 3 * kind; ++i) {
        const float pitch = s.random.real(190, 720);
        s.tone(Metal, {pitch, pitch * 0.9f}, {0.028f * float(i), s.random.real(0.15f, 0.5f), 0.22f});
    }
    s.noise({2200, 700}, 0.7f, {0, 0.4f, 0.9f});
    s.crackle(60, {700, 5000}, {0, 0.7f, 0.9f});
    clinks(s, 4 + 8 * kind, 0.12f, 0.6f, 0.06f);
    s.saturate(2.2f);
    s.echo(0.2f);
}

void horn(Sketch& s, int kind) {
    // One entry for each clip in `horns`. Blasts that are not given are zero, which marks the end
    // of the list.
    constexpr struct {
        float pitch;
        std::array<float, 3> blasts;
    } Horns[] = {{415, {0.5f}},         {440, {0.13f, 0.36f}}, {349, {0.7f}},
                 {494, {0.11f, 0.11f}}, {311, {0.2f, 0.45f}},  {523, {0.1f, 0.1f, 0.3f}},
                 {392, {0.3f}},         {277, {0.62f}},        {466, {0.28f, 0.1f, 0.1f}}};
    // The start of the next blast. Each one sounds 0.04 s beyond its nominal length and the next
    // begins 0.07 s after it, leaving 0.03 s of silence. Blasts of 0.1, 0.1 and 0.3 s thus start
    // at 0, 0.17 and 0.34 s. A blast must be longer than 0.02 s, or its hold turns negative.
    float at = 0;
    for (const float seconds : Horns[kind].blasts) {
        if (seconds == 0) break;
        for (const float interval : {1.0f, 1.23f})
            s.tone(Reed, Horns[kind].pitch * interval, {at, seconds + 0.04f, 1, 0.012f, seconds - 0.02f});
        at += seconds + 0.07f;
    }
    s.saturate(1.6f);
    s.echo(0.2f);
}

void tyreOnEarth(Sketch& s) {
    s.noise({900, 550}, 0.9f, {0, 0.8f, 0.6f, 0.06f, 0.35f});
    s.crackle(160, {700, 4000}, {0, 0.76f, 0.7f, 0.05f, 0.35f});
}

void tyreSquealing(Sketch& s) {
    // Shared, so that both squeals and the narrow noise swell and die as one. Their 17 and 23
    // swings have no common factor, which keeps the squeals from pulsing in step.
    const Envelope skid{0, 0.8f, 0.5f, 0.06f, 0.4f};
    s.tone(Whistle, {1040, 880}, skid, {17, 0.3f, 0.02f});
    s.tone(Whistle, {1370, 1210}, skid, {23, 0.5f, 0.025f});
    s.noise({1150, 950}, 14, skid);
    s.noise(2400, 1, {0, 0.8f, 0.2f, 0.04f, 0.3f});
}

void splash(Sketch& s) {
    s.noise({2800, 900}, 0.8f, {0, 0.7f, 1, 0.04f});
    // Drops, each rising in pitch by 1.7 times. The latest starts at 0.65 s and ends by 0.7 s,
    // inside the 0.75 s clip.
    for (int i = 0; i < 22; ++i) {
        const float pitch = s.random.real(400, 1500);
        s.tone(Whistle, {pitch, pitch * 1.7f},
               {s.random.real(0.04f, 0.65f), 0.05f, s.random.real(0.1f, 0.3f)});
    }
}

// The open air.

void birdCall(Sketch& s, float at, float level) {
    // Chosen once per call so that its chirps sound like one bird. Each chirp starts within 6% of
    // `pitch` but they all end on the same note, lower for a bend under 1 and higher for one
    // above.
    const float pitch = s.random.real(2400, 4200), bend = s.random.real(0.7f, 1.35f),
                gap = s.random.real(0.09f, 0.2f);
    for (int chirps = s.random.between(2, 5); chirps > 0; --chirps, at += gap)
        s.tone(Whistle, {pitch * s.random.real(0.94f, 1.06f), pitch * bend},
               {at, gap * 0.8f, level, 0.015f, 0.02f});
}

void afternoon(Sketch& s) {
    // Slow swings over 16 seconds: two of them make a gust of wind every eight.
    s.bed(380, 1.1f, 0.3f, {2, 0.45f, 0.25f});
    s.bed(110, 1, 0.2f, {1, 0.3f});
    s.bed(3800, 0.8f, 0.035f, {3, 0.7f});
    for (const float at : {0.8f, 3.1f, 4.0f, 7.4f, 10.2f, 11.3f, 14.1f})
        birdCall(s, at, s.random.real(0.1f, 0.35f));
    // A dog, streets away.
    for (const float at : {5.6f, 5.95f, 12.8f}) s.tone(Pluck, {430, 300}, {at, 0.17f, 0.12f, 0.02f, 0.04f});
    s.echo(0.25f);
}

} // namespace

Sounds::Sounds(Library& library) {
    // The recipe is passed as a plain function pointer, so it can still be called after this
    // constructor and its lambdas are gone.
    const auto once = [&](const char* name, float seconds, float peak, void (*draw)(Sketch&)) {
        return sketchClip(library, {name, seconds, peak}, draw);
    };
    const auto loop = [&](const char* name, float seconds, float peak, void (*draw)(Sketch&)) {
        return sketchClip(library, {name, seconds, peak, true}, draw);
    };

    // The names count from 1 but the recipes from 0, so "button1" is drawn with kind 0. The number
    // of clips must not exceed the recipe's table.
    buttons = sketchClips<5>(library, {"button", 0.32f, 0.45f}, button);
    coins = once("coins", 0.8f, 0.55f, coinsFalling);
    trade = once("trade", 0.9f, 0.55f, till);
    bonus = once("bonus", 1.3f, 0.6f, flourish);
    pickUp = once("pickUp", 0.55f, 0.55f, paperPickedUp);
    teleport = once("teleport", 1, 0.55f, shimmer);
    chest = once("chest", 1.4f, 0.6f, chestOpening);

    linePull = loop("linePull", 2, 0.3f, tautLine);
    lineSteer = loop("lineSteer", 2, 0.35f, whippingLine);
    reelWhirr = loop("reelWhirr", 1, 0.35f, spinningReel);
    lineSnap = once("lineSnap", 0.42f, 0.7f, snap);
    cutWon = once("cutWon", 1, 0.75f, winningCut);
    cutLost = once("cutLost", 1.25f, 0.75f, losingCut);
    sparks = once("sparks", 0.5f, 0.5f, rubbingLines);
    kiteCaught = once("kiteCaught", 0.95f, 0.6f, catching);
    paperTear = once("paperTear", 0.48f, 0.6f, tearing);
    kiteCrash = once("kiteCrash", 0.48f, 0.6f, kiteHittingGround);

    stepsOnEarth = sketchClips<4>(library, {"stepOnEarth", 0.2f, 0.4f}, stepOnEarth);
    stepsOnConcrete = sketchClips<4>(library, {"stepOnConcrete", 0.15f, 0.4f}, stepOnConcrete);
    landing = once("landing", 0.32f, 0.6f, feetLanding);
    bodyHit = once("bodyHit", 1, 0.5f, tumble);
    impacts = sketchClips<4>(library, {"impact", 0.32f, 0.5f}, impact);

    // A lambda without captures converts to the function pointer `loop` takes; one that captured
    // the rate would not.
    engine = loop("engine", 1, 0.36f, [](Sketch& s) { motor(s, 88, 190); });
    trafficEngine = loop("trafficEngine", 1, 0.3f, [](Sketch& s) { motor(s, 60, 150); });
    bicycle = loop("bicycle", 1, 0.8f, freewheel);
    nitro = loop("nitro", 2, 0.32f, jet);
    crashes = sketchClips<2>(library, {"crash", 1, 0.45f}, collision);
    horns = sketchClips<9>(library, {"horn", 0.95f, 0.45f}, horn);
    tyreSoft = once("tyreSoft", 0.8f, 0.28f, tyreOnEarth);
    tyreHard = once("tyreHard", 0.8f, 0.24f, tyreSquealing);
    tyreWater = once("tyreWater", 0.75f, 0.55f, splash);

    neighbourhood = loop("neighbourhood", 16, 0.25f, afternoon);
}

} // namespace art
