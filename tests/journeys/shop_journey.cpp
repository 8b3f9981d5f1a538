/*
 * Plays through the shop and the kite editor by tapping their buttons, then checks money, stored
 * kites, line strength and shapes in the game's state, in its saved values or in a second game
 * opened on the same folder. The shop tests share a helper that sets the purse, walks to a stall
 * and buys; the editor tests compare kites vertex by vertex. Expected sums follow from the prices
 * of the goods tapped, so a changed price or order of goods breaks them.
 */
#include "art/kites/tackle.h"
#include "game/goods/editpip.h"
#include "scenes/city/layout.h"
#include "support/goods_journey.h"

using namespace game;
using Kites = GoodsJourney::Kites;

namespace {

struct Shopper : GoodsJourney {
    using GoodsJourney::GoodsJourney;

    // Replaces whatever money the player had, so that the sums checked later start from a known
    // amount.
    void enter(float money, int area = 1) {
        state().menu.din = money;
        go(scenes::layout::area(area).stall.pose() * Vec3(0, 0, 1.6f));
        taps({"MovPlayer.InventOn"});
    }
    // Does not tell whether the purchase went through: a refusal shows only in the money and the
    // goods.
    void buy(std::string_view tab, std::string_view cell) { taps({tab, cell, "Loja.Compra"}, 0.3f); }
    float money() { return state().menu.din; }

    /// The player's is the first that was made.
    const MeshRenderer& reel() { return *object("Drum").find<MeshRenderer>(); }
};

TEST(Shop, WhatIsBoughtAndSoldIsThereInTheNextGame) {
    // Outlives both games, so that the second reads what the first saved.
    const TemporaryFolder store;
    MeshRef boughtReel;
    {
        Shopper first(store.path());
        first.own({"Pip01", "Pip02"});
        first.toCity();
        // Taken before any purchase, to tell later that the reel in hand has changed.
        const MeshRef plainReel = first.reel().mesh;
        first.enter(100);
        first.taps({"Loja.PageMenos"});
        EXPECT_TRUE(first.shows("3/3"));
        // Kite 29 is bought, then slot 1 is sold, which frees it for the next purchase. Slot 8 is
        // empty, and tapping its sale must neither pay nor take anything.
        first.taps({"Loja.Esc05", "Loja.Compra", "Loja.vende01", "Loja.vende08"}, 0.1f);
        first.buy("Loja.Raias", "Loja.Esc12");
        first.buy("Loja.Linhas", "Loja.Esc03");
        first.taps(
            {"Loja.LinhaCor07", "Loja.Carre", "Loja.EditCor", "Loja.Cor06", "Loja.Esc04", "Loja.Compra"},
            0.3f);
        EXPECT_FALSE(first.canTap("Loja.Cor06"));
        boughtReel = first.reel().mesh;
        EXPECT_NE(boughtReel, plainReel);
        first.taps({"Loja.FechaLoja"});
        EXPECT_FALSE(first.canTap("Loja.Compra"));
        // The first game ends with this block, so the save has to be finished before the second
        // one loads it.
        first.awaitSave();
    }
    Shopper second(store.path());
    second.toCity();
    // In order: kite 29 bought, Pip01 sold, Rai12 bought, the line for 42 and the reel for 20,
    // which leaves 37.
    EXPECT_EQ(second.money(), 100 - 1 + 1 - 1 - 42 - 20);
    // Rai12 sits in the slot that Pip01 left, not behind Pip29.
    EXPECT_EQ(second.stored(), (Kites{"Rai12", "Pip02", "Pip29"}));
    second.launch(3);
    EXPECT_EQ(second.paper(), "Rai12");
    EXPECT_TRUE(second.shows("160%"));
    EXPECT_EQ(second.reel().mesh, boughtReel);
    EXPECT_EQ(second.reel().palette[0]->color, art::PaintColors[6]);
    EXPECT_EQ(second.reel().palette[1]->color, art::LineColors[7]);
}

TEST(Shop, WhatIsTradedHoldsWhenTheGameIsLeftAsTheShopCloses) {
    const struct {
        const char* name;
        std::vector<std::string_view> trades;
        int kites;
        float money;
    } cases[]{// A first game's three starter kites, and four bought for 1 each.
              {"bought",
               {"Loja.Esc01", "Loja.Compra", "Loja.Esc02", "Loja.Compra", "Loja.Esc03", "Loja.Compra",
                "Loja.Esc04", "Loja.Compra"},
               7,
               26},
              {"sold", {"Loja.vende03"}, 2, 31},
              // A kite that the store has lost sight of, as one picked up since the last save: the save that
              // the close button starts reaches slot 3 only after the game is left.
              {"saved", {}, 3, 30}};
    for (const auto& [name, trades, kites, money] : cases) {
        Shopper shopper;
        shopper.toCity();
        // The inventory still holds three kites while the store now knows of two, so three come
        // back only if closing the shop saved them.
        if (trades.empty()) shopper.set("pref.vaga3", 0);
        shopper.enter(30);
        for (const std::string_view trade : trades) shopper.taps({trade}, 0.1f);
        // The play controls come back as the shop's panel goes, 0.2 s after its close button.
        shopper.taps({"Loja.FechaLoja"}, 0.24f);
        shopper.taps({"Menu.PauseOn", "Menu.ConfirSair", "Menu.SairTelaIni"}, 0.04f);
        // Were the player still in the city, the counts below would hold without anything having
        // been saved.
        EXPECT_EQ(shopper.app().sceneId(), SceneId::IniTela) << name;
        shopper.wait(1.5f);
        shopper.toCity();
        EXPECT_EQ(shopper.state().invent.vagaQuant, kites) << name;
        EXPECT_EQ(shopper.money(), money) << name;
    }
}

TEST(Shop, RefusesWithoutTheMoneyOrTheRoomAndKeepsALineThatIsWalkedOffWith) {
    Shopper shopper;
    // Fills every slot, so that a kite is refused for want of room although the money would do.
    shopper.own(Kites(SlotCount, "Pip09"));
    shopper.toCity();
    // One cent short of the cheapest line, which costs 14.
    shopper.enter(13.99f, 2);
    shopper.buy("Loja.Raias", "Loja.Esc02");
    shopper.buy("Loja.Linhas", "Loja.Esc01");
    shopper.buy("Loja.Carre", "Loja.Esc01");
    EXPECT_EQ(shopper.money(), 13.99f);
    EXPECT_EQ(shopper.state().invent.hpSave, 100);

    shopper.state().menu.din = 14;
    shopper.buy("Loja.Linhas", "Loja.Esc01");
    // Leaves without the close button: the shop must shut by itself and the line stay bought.
    shopper.go(scenes::layout::area(2).ground.position);
    EXPECT_FALSE(shopper.canTap("Loja.Compra"));
    EXPECT_EQ(shopper.get("pref.din"), 0);
    EXPECT_EQ(shopper.get("pref.hpSave"), 120);
    shopper.launch(3);
    EXPECT_EQ(shopper.state().invent.hp, 120);
}

TEST(Shop, ABoughtLineWinsAContestThatThePlainOneLoses) {
    for (const bool buying : {false, true}) {
        Shopper shopper;
        GameState& state = shopper.state();
        shopper.toCity();
        for (int rival = 1; rival <= RivalCount; ++rival)
            shopper.object(fmt::format("B{:02}Rig", rival)).hide();
        // Both runs visit the shop with the exact price of the line, so they differ only in
        // whether it is bought.
        shopper.enter(14);
        if (buying) shopper.buy("Loja.Linhas", "Loja.Esc01");
        shopper.taps({"Loja.FechaLoja"});
        shopper.go(scenes::layout::Start.position);
        shopper.launch(40);

        RigState& rival = state.rig(Rig::B03);
        shopper.object("B03").setPosition(shopper.where("Player") + Vec3(12, 0, 0));
        shopper.object("B03Rig").show();
        // Low enough on the line that the rival's tail, which hangs far beyond the crossing, keeps clear of
        // the stretch near the player's kite, where it would tangle instead.
        const Vec3 crossing = glm::mix(shopper.where("MyPivot"), shopper.where("MyFullDock"), 0.4f);
        // Sinks by 0.15 at each check below, so the aim passes the crossing at the 54th, at 8 - 54
        // * 0.15 = -0.1.
        float above = 8;
        // The rival's line comes down across the player's.
        EXPECT_TRUE(shopper.until(
            [&] {
                state.invent.shield = rival.eixo.decide = 0;
                // Between the plain line's 100 and the bought one's 120, so the purchase alone
                // turns the result. It is set anew at each check, so that no wear carries over.
                rival.lin.hp = 110;
                shopper.object("B03Pivot").lookAt(crossing + axis::Up * (above -= 0.15f));
                // Held at a fixed distance along the pivot's own axis, the kite swings down with
                // the pivot's aim and the line sweeps with it.
                shopper.object("B03KitePoint").setLocalPosition({0, 0, 42});
                return state.pipa.relo == KiteState::Cut || rival.pip.relo == KiteState::Cut;
            },
            3.5f));
        // Together these ask for exactly one cut line: if both broke, or neither did, one of the
        // two would fail.
        EXPECT_EQ(rival.pip.relo == KiteState::Cut, buying);
        EXPECT_EQ(state.pipa.relo == KiteState::Cut, !buying);
    }
}

/// The shown vertices of an own-made kite, as its blend shapes leave them.
std::vector<Vec3> shapeOf(const Object& model) {
    std::vector<Vec3> points;
    for (const Component* component : model.components()) {
        // Throws if the model carries any component other than a mesh renderer.
        const auto& part = dynamic_cast<const MeshRenderer&>(*component);
        for (std::size_t vertex = 0; vertex < part.mesh->vertices.size(); ++vertex) {
            points.push_back(part.mesh->vertices[vertex].position);
            // Shape 0 is left out, and weights are percentages: at 50, a vertex moves by half its
            // offset.
            for (int shape = 1; shape < std::ssize(part.mesh->shapes); ++shape)
                points.back() += part.mesh->shapes[shape].offsets[vertex] * part.shapeWeight(shape) / 100.0f;
        }
    }
    return points;
}

// Pairs vertices by index, so both lists must come from the same model. The greatest single move
// counts, since a slider may shift only a few vertices.
float farthestMove(const std::vector<Vec3>& from, const std::vector<Vec3>& to) {
    float farthest = 0;
    for (std::size_t i = 0; i < from.size(); ++i)
        farthest = std::max(farthest, glm::distance(from[i], to[i]));
    return farthest;
}

TEST(KiteEditor, EachSliderReshapesItsKiteInItsOwnWay) {
    GoodsJourney journey;
    journey.toCity();
    journey.taps({"MovPlayer.InventOn", "Rabi.CriaInv"});
    const Object* model = &journey.object("ShapeablePipa");
    // Starts with the untouched kite, so a slider that does nothing fails as well as one that
    // repeats another.
    std::vector<std::vector<Vec3>> seen{shapeOf(*model)};
    for (int slider = 1; slider <= Editpip::SliderCount; ++slider) {
        if (slider == Editpip::PipaSliders + 1) {
            journey.tap("Editpip.PipaRaia");
            model = &journey.object("ShapeableRaia");
            // The second model has vertices of its own, which cannot be paired with those of the
            // first.
            seen = {shapeOf(*model)};
        }
        const std::string name = fmt::format("Editpip.{}", Editpip::keyOf(slider));
        journey.slide(name, 1);
        for (const auto& other : seen) EXPECT_GT(farthestMove(other, shapeOf(*model)), 0.12f) << name;
        seen.push_back(shapeOf(*model));
        // Put back, so that the next slider is measured by itself.
        journey.slide(name, 0);
    }
}

TEST(KiteEditor, TheEditedKiteFliesAndItsShapeIsKeptButNotItsPattern) {
    const TemporaryFolder store;
    std::vector<Vec3> shape;
    {
        GoodsJourney first(store.path());
        first.own({"Pip04", "Pip05"});
        first.toCity();
        first.taps({"MovPlayer.InventOn", "Rabi.CriaInv"});
        first.slide("Editpip.cimaUp", 0.5f);
        first.slide("Editpip.bico", 1);
        first.taps({"Editpip.TrocaEdit", "Editpip.EstSobe", "Editpip.EstSobe", "Editpip.EstSobe",
                    "Editpip.Est05", "Editpip.EstDesce", "Invent.InvReady"},
                   0.1f);
        first.hold("Eixo.vaiOn", 0.5f);
        EXPECT_EQ(first.paper(), "Est101");
        // A slider's 0 to 1 is stored as 0 to 100, so half way is 50.
        EXPECT_NEAR(first.get("pref.cimaUp").get<float>(), 50, 1);
        EXPECT_TRUE(first.get("pref.ponta").is_null());
        shape = shapeOf(first.object("ShapeablePipa"));

        first.hold("Eixo.vemOn", 1.5f);
        first.taps({"MovPlayer.InventOn"});
        // Once the edited kite is reeled in, the chooser is back at the first owned kite.
        EXPECT_EQ(first.paper(), "Pip04");
    }
    GoodsJourney second(store.path());
    second.toCity();
    second.taps({"MovPlayer.InventOn", "Rabi.CriaInv"});
    // Compared exactly, so the slider values must come through the save without rounding.
    EXPECT_EQ(shapeOf(second.object("ShapeablePipa")), shape);
    EXPECT_EQ(second.paper(), "Est25");
}

} // namespace
