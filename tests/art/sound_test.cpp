/*
 * Checks the music on its written bars and the finished clips on their samples. The first tests
 * walk the chords and melodies of the pieces directly, while the later ones go through render,
 * which opens a clip's stream, skips to a moment and reads floats to be measured for loudness,
 * jumps and silence. Tests that need clips build a Library of their own and take a kit from it, so
 * no state passes between tests.
 */
#include "art/sound/arrangement.h"
#include "art/sound/sounds.h"
#include "art/sound/tunes.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace art;
using namespace art::music;

namespace {

// The channels of a frame lie side by side, so the buffer holds frames times channels while skip
// counts frames alone. Each call opens a new stream and so starts from the clip's beginning.
std::vector<float> render(const AudioClip& clip, float from, float seconds) {
    std::vector<float> samples(std::lround(seconds * SampleRate) * clip.channels);
    const auto stream = clip.open();
    stream->skip(static_cast<int>(from * SampleRate));
    stream->read(samples);
    return samples;
}

// Mean power on a log scale: a steady 1.0 gives 0 dB, and the added 1e-12 keeps pure silence at a
// finite -120. The span must not be empty, since the division by its size would give NaN.
float decibels(std::span<const float> samples) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return static_cast<float>(10 * std::log10(power / double(samples.size()) + 1e-12));
}

/// Whether the work ends within that many seconds. Work that does not is left to run on a thread of its own,
/// so that it fails the test and does not hold up the others.
bool endsWithin(std::chrono::seconds patience, std::function<void()> work) {
    // The thread may outlast this call, so it shares ownership of the promise; one on this stack
    // would be gone when late work came to fulfil it.
    auto ending = std::make_shared<std::promise<void>>();
    const std::future<void> ended = ending->get_future();
    std::thread([ending, work = std::move(work)] {
        work();
        ending->set_value();
    }).detach();
    return ended.wait_for(patience) == std::future_status::ready;
}

std::vector<const Piece*> allPieces() {
    std::vector<const Piece*> all;
    for (const std::span<const Piece> set : {std::span<const Piece>(TitlePieces), {AreaPieces}, {DuelPieces}})
        for (const Piece& piece : set) all.push_back(&piece);
    return all;
}

TEST(Music, ChordsGiveTheMelodyTheirSharpsAndFlats) {
    // Keys count semitones as MIDI does, with 60 for middle C, and a capital letter lies an octave
    // higher. Under "Bb7" the letter 'a' becomes A flat, 68, and under "A7" the letter 'C' becomes
    // C sharp, 73.
    const struct {
        const char* chord;
        char letter;
        int key;
    } cases[]{{"C", 'c', 60},   {"A7", 'C', 73},  {"Bb7", 'b', 70}, {"Bb7", 'a', 68},
              {"Fm6", 'A', 80}, {"Db7", 'c', 59}, {"B7", 'D', 75},  {"F#m7b5", 'F', 78}};
    for (const auto& each : cases) EXPECT_EQ(Chord(each.chord).keyOf(each.letter), each.key) << each.chord;
}

TEST(Music, EveryPieceHasItsOwnMelodyInWholeBarsThatFitTheirChords) {
    std::set<std::string_view> openings;
    for (const Piece* piece : allPieces()) {
        // The insertion reports false when an earlier piece already opens with the same melody.
        EXPECT_TRUE(openings.insert(piece->theme[0].melody).second) << piece->name;
        std::vector<Bar> bars{piece->cadence};
        for (const auto& section : {piece->theme, piece->bridge})
            bars.insert(bars.end(), section.begin(), section.end());
        for (const Bar& bar : bars) {
            // Spaces take no time; every other character must account for one step of the bar.
            EXPECT_EQ(std::ssize(bar.melody) - std::ranges::count(bar.melody, ' '), StepsPerBar)
                << bar.melody;
            for (const Stroke& note : strokesOf(bar.melody)) {
                const Chord chord = chordUnder(bar, note);
                const int key = chord.keyOf(note.sign);
                // Only a note longer than two steps can grate, and only if it lies outside the
                // chord and a semitone above one of its notes, such as F held over a C chord that
                // contains E.
                const bool grates = note.steps > 2 && !chord.has(key) && chord.has(key - 1);
                EXPECT_FALSE(grates) << piece->name << ": " << note.sign << " is held over " << bar.chords;
            }
        }
        for (const Note& note : arrange(*piece).notes)
            ASSERT_LT(note.at + note.length, secondsOf(*piece) - 1);
    }
}

TEST(Music, EachRhythmIsAsLoudAsTheOthersAndEndsInSilence) {
    Library library;
    const Tunes& tunes = library.kit<Tunes>();
    for (const ClipRef& tune :
         {tunes.title[0], tunes.title[1], tunes.title[2], tunes.title[3], tunes.duels[1]}) {
        // One stretch of seven seconds serves both checks: its first half must still play at about
        // -18 dB, and its last 400 floats must have died away.
        const std::vector<float> ending = render(*tune, tune->seconds - 7, 7);
        EXPECT_NEAR(decibels(std::span(ending).first(ending.size() / 2)), -18, 3) << tune->name;
        EXPECT_LT(decibels(std::span(ending).last(400)), -70) << tune->name;
    }
}

TEST(Music, ATuneAskedForHalfAFrameLeavesItSilentAndReturns) {
    Library library;
    const std::shared_ptr<SampleStream> tune = library.kit<Tunes>().title[0]->open();
    // A frame and a half, full until the tune writes them.
    const auto samples = std::make_shared<std::vector<float>>(3, 1.0f);
    // Both pointers are captured by value, so stream and buffer outlive the test if the read is
    // still running after 20 seconds. The assertion then returns before the buffer is looked at.
    ASSERT_TRUE(endsWithin(std::chrono::seconds(20), [tune, samples] { tune->read(*samples); }));
    EXPECT_EQ(samples->back(), 0);
}

TEST(Sounds, LoopsJoinTheirOwnBeginningAndOthersBeginAndEndAtRest) {
    Library library;
    const Sounds& s = library.kit<Sounds>();
    for (const ClipRef& loop :
         {s.linePull, s.lineSteer, s.reelWhirr, s.engine, s.trafficEngine, s.bicycle, s.nitro}) {
        const std::vector<float> samples = render(*loop, 0, loop->seconds);
        // The loop sets its own measure: going from its last sample back to its first must be a
        // smaller jump than the largest one inside it, or the join would stand out as a click.
        float steepest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LT(std::abs(samples.front() - samples.back()), steepest) << loop->name;
    }
    for (const ClipRef& once :
         {s.buttons[0], s.coins, s.lineSnap, s.stepsOnEarth[0], s.crashes[1], s.horns[2], s.tyreHard}) {
        const std::vector<float> samples = render(*once, 0, once->seconds);
        // Without a lower bound on loudness, a clip of nothing but zeros would pass the check on
        // its two ends.
        EXPECT_GT(decibels(samples), -30) << once->name;
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f) << once->name;
    }
}

} // namespace
