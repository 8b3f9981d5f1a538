/*
 * Follows kites through the bag, the hand and the save, checking both the running state and the
 * list that was stored. Most tests set the stored kites with own() before entering the city, as
 * the game reads them on the way in. A save takes time, so the stored list is read after
 * awaitSave() or a long enough wait.
 */
#include "scenes/city/layout.h"
#include "support/goods_journey.h"

using namespace game;
using Kites = GoodsJourney::Kites;

namespace {

TEST(Inventory, AFirstGameGivesThreeKitesAndASavePointKeepsWhatIsLeftForTheNextGame) {
    const TemporaryFolder store;
    Kites starters;
    {
        // The block ends the first game before the second opens the same store.
        GoodsJourney first(store.path());
        first.toCity();
        starters = first.stored();
        ASSERT_EQ(starters.size(), 3u);
        // Comparing as text gives the right order because the numbers all have two digits: "Pip09"
        // comes before "Pip17".
        EXPECT_TRUE(starters[0] >= "Pip01" && starters[0] <= "Pip17") << starters[0];
        EXPECT_TRUE(starters[1] >= "Pip18" && starters[1] <= "Pip36") << starters[1];
        EXPECT_TRUE(starters[2].starts_with("Rai"));
        const InventState& invent = first.state().invent;
        EXPECT_EQ(std::tuple(invent.hp, invent.hpSave, invent.shield), std::tuple(100, 100, 2));

        first.taps({"MovPlayer.InventOn", "Invent.Slot02", "Invent.InvReady"});
        EXPECT_EQ(first.paper(), starters[1]);
        first.go(scenes::layout::area(1).savePoint.position);
        EXPECT_TRUE(first.shows("Salvando"));
        first.awaitSave();
        EXPECT_FALSE(first.shows("Salvando"));
    }
    GoodsJourney second(store.path());
    second.toCity();
    second.taps({"MovPlayer.InventOn"});
    EXPECT_EQ(second.paper(), starters[0]);
    // The second kite was in the player's hand at the save, so its slot is now empty. The third
    // keeps its place instead of moving up, and two kites are left.
    EXPECT_FALSE(second.canTap("Invent.Slot02"));
    second.taps({"Invent.Slot03"});
    EXPECT_EQ(second.paper(), starters[2]);
    EXPECT_EQ(second.state().invent.vagaQuant, 2);
}

TEST(Inventory, TheSavingNoticeStaysUp3Point2SecondsAfterEachSave) {
    GoodsJourney journey;
    journey.toCity();
    const Vec3 start = journey.where("Player"), savePoint = scenes::layout::area(1).savePoint.position;
    journey.place(savePoint);
    journey.wait(1.6f);
    journey.place(start);
    // Counting from the first save, the second comes at 1.6 + 0.4 = 2 seconds. The first notice
    // would end at 3.2, so seeing it at 5 proves that the second save extended it to 5.2; at 5.4
    // it is gone.
    journey.wait(0.4f);
    // Another save 2 s after the first, whose end must not take the new notice down.
    journey.place(savePoint);
    journey.wait(3);
    EXPECT_TRUE(journey.shows("Salvando"));
    journey.wait(0.4f);
    EXPECT_FALSE(journey.shows("Salvando"));
}

TEST(Inventory, ASaveDuringTheLoadLosesNothingAndAnUnknownDesignIsAnEmptySlot) {
    GoodsJourney journey;
    journey.own({"Pip07", "Pip99", "Xsimbol", "Rai12", "Pip36", "Pip01", "Pip02", "Rai01"});
    journey.toTitle();
    journey.taps({"TelaIni.Single", "TelaIni.StartTeste"}, 0.3f);
    // The short pauses between the taps put the player on the save point while the game is still
    // loading.
    journey.place(scenes::layout::area(1).savePoint.position);
    journey.wait(7);
    // The two unknown designs become "-" and the others keep their positions, so 8 slots hold 6
    // kites.
    EXPECT_EQ(journey.stored(), (Kites{"Pip07", "-", "-", "Rai12", "Pip36", "Pip01", "Pip02", "Rai01"}));
    EXPECT_EQ(journey.state().invent.vagaQuant, 6);
}

TEST(Inventory, ADuellistsLastKiteIsKeptAndTheNewOnesCanBeFlownAtOnce) {
    GoodsJourney journey;
    journey.own({"Xsimbol", "Pip01"});
    journey.toCity();
    // Only the state is set, with no real duel behind it, and it is taken back once the bag has
    // been opened.
    journey.state().pipa.x1 = DuelState::Running;
    journey.taps({"MovPlayer.InventOn"}, 1.5f);
    journey.state().pipa.x1 = DuelState::None;
    journey.awaitSave();
    const Kites kites = journey.stored();
    ASSERT_EQ(kites.size(), 4u);
    // The old kite is still in its second slot; the new ones checked next follow it in the third
    // and fourth.
    EXPECT_EQ(kites[1], "Pip01");
    EXPECT_TRUE(kites[2] >= "Pip18" && kites[3].starts_with("Rai"));
    journey.taps({"Invent.Slot04", "Invent.InvReady"});
    EXPECT_EQ(journey.paper(), kites[3]);
}

TEST(Inventory, AKitePickedUpWithEverySlotFullIsLostButStillEarnsExperience) {
    GoodsJourney journey;
    // The round brackets make SlotCount copies of one design; braces would mean something else.
    journey.own(Kites(SlotCount, "Rai05"));
    journey.toCity();
    Object& copy = journey.object("B04PipClone");
    copy.setPosition(journey.where("Player") + Vec3(3, 0.6f, 0));
    copy.show();
    const int experience = journey.state().menu.xpShow;
    journey.walkTo(copy.position(), 3, 0.3f);
    EXPECT_FALSE(copy.shown());
    EXPECT_EQ(journey.state().menu.xpShow, experience + 5);
    // The pickup changes only the running game, so a save is made before the stored list is
    // compared.
    journey.go(scenes::layout::area(1).savePoint.position);
    journey.awaitSave();
    EXPECT_EQ(journey.stored(), Kites(SlotCount, "Rai05"));
}

TEST(Inventory, TheOutfitPanelSetsTheTailAndClosingItCostsNoKite) {
    GoodsJourney journey;
    const RabiState& tail = journey.state().rabi;
    journey.own({"Pip05", "Rai03"});
    journey.toCity();
    journey.taps({"MovPlayer.InventOn"});
    EXPECT_TRUE(tail.onOff);
    journey.taps({"Invent.Slot02", "Rabi.RabiInv"}, 0.1f);
    EXPECT_FALSE(tail.onOff);
    journey.taps({"Rabi.RaiaRabi"}, 0.1f);
    EXPECT_TRUE(tail.onOff && journey.shows("On"));
    // The number of links is not always the one in the button's name: 12 gives 10 and 08 gives 6.
    for (const auto& [button, links] :
         {std::pair("Rabi.Sess16", 16), {"Rabi.Sess12", 10}, {"Rabi.Sess08", 6}}) {
        journey.tap(button);
        EXPECT_EQ(tail.sess, links);
    }
    journey.taps({"Invent.FechaInv"});
    EXPECT_TRUE(journey.state().movPlayer.onFoot());
    EXPECT_EQ(journey.paper(), "");
    // A kite was chosen but never taken out with InvReady, so both are still in the bag.
    EXPECT_EQ(journey.state().invent.vagaQuant, 2);
}

TEST(Inventory, TheTutorialWaitsForTheLaunchTeachesEachButtonAndRunsOnce) {
    GoodsJourney journey;
    journey.toCity();
    journey.taps({"MovPlayer.InventOn", "Invent.InvReady"});
    // Far longer than the 3.2 seconds a later lesson is given, so the first one is clearly waiting
    // for the launch and not for time to pass.
    journey.wait(15);
    EXPECT_TRUE(journey.shows("Subir pipa"));
    journey.hold("Eixo.vaiOn", 0.6f);
    // Checked in this order, each counted from when the one before it appeared.
    for (const char* lesson :
         {"Disbicar / Direcionar", "Recolher", "Puxar / Ataque", "Trocar Câmera", "Zoom", "Movimento"})
        EXPECT_TRUE(journey.until([&] { return journey.shows(lesson); }, 3.2f)) << lesson;
    journey.wait(3.5f);
    EXPECT_FALSE(journey.shows("Tutorial de Pipa"));

    journey.hold("Eixo.vemOn", 2);
    // The kite is reeled in and back in the bag, so all three starters are there for the second
    // launch, which must not bring the tutorial up again.
    EXPECT_EQ(journey.state().invent.vagaQuant, 3);
    journey.launch(3);
    EXPECT_FALSE(journey.shows("Tutorial de Pipa"));
}

} // namespace
