/*
 * Checks that two short-lived objects remove themselves on time, by looking just before and some
 * time after the moment they are due to go.
 */
#include "game/goods/one_shots.h"

#include "engine/ui/canvas.h"
#include "support/bench.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(OneShots, AHitSoundIsRemovedWhenItEndsHoweverLongThatTakes) {
    Bench bench;
    // The clip lasts 3 s, so the object must still be there at 2.9 s and be gone by 4.1 s.
    const std::array clips{std::make_shared<const AudioClip>(AudioClip{.name = "Long", .seconds = 3})};
    Object& object = bench.scene.create("HitSom");
    object.add<HitSom>(bench.game, object.add<AudioSource>(), clips);
    bench.run(2.9f);
    EXPECT_TRUE(bench.scene.findObject("HitSom"));
    bench.run(1.2f);
    EXPECT_FALSE(bench.scene.findObject("HitSom"));
}

TEST(OneShots, TheClosedAreaNoticeSpeaksTheLanguageAndGoesAfterTwoSeconds) {
    Bench bench;
    bench.state.gamePlay.ling = Language::English;
    ui::Element& notice = bench.scene.system<ui::Canvas>().root().child("Notice");
    auto& text = notice.add<ui::Text>("", ui::TextStyle{});
    notice.add<Locked>(bench.game, notice, text);
    // The two runs put the checks at 1.9 s and 2.1 s, either side of the notice's two seconds.
    bench.run(1.9f);
    EXPECT_EQ(text.text(), "Area not yet released");
    EXPECT_EQ(notice.scale(), 1);
    bench.run(0.2f);
    EXPECT_FALSE(bench.scene.findObject("Notice"));
}

} // namespace
