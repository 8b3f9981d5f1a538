/*
 * Works the wardrobe through its on-screen buttons and reads the outcome from the mesh, palette
 * and cloth of the body under "Stand", or from the stored preferences. The helpers look the body
 * up anew at each call, and the tests call them only once the city is loaded. Later tests check
 * that closing the wardrobe restores the city, that bad stored values are replaced, and that the
 * shirt's cloth is pulled according to movement.
 */
#include "art/people/looks.h"
#include "engine/anim/cloth.h"
#include "engine/render/render_world.h"
#include "game/player/persona.h"
#include "support/journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using namespace engine;

Object& bodyOf(Journey& game) {
    return *game.object("Stand").children().front();
}

MeshRenderer& looksOf(Journey& game) {
    return *bodyOf(game).find<MeshRenderer>();
}

// The palette is indexed by the number of the Dye, so the order of both must agree.
Color colourOf(Journey& game, art::Dye part) {
    return looksOf(game).palette.at(std::size_t(part))->color;
}

void openWardrobe(Journey& game) {
    game.toCity();
    game.taps({"Save.Personaliza"});
}

TEST(Wardrobe, EveryGarmentChangesTheBodyAndTheTypesAreWornAgainInTheNextGame) {
    // Declared before both games, so the folder is removed only after they have ended.
    const drive::TemporaryFolder store;
    MeshRef chosen;
    {
        // The inner scope ends this game before the next one opens the same store.
        Journey game({.store = store.path()});
        openWardrobe(game);
        const std::pair<const char*, std::size_t> garments[] = {{"Persona.ChapeuSet", 3},
                                                                {"Persona.OculosSet", 2},
                                                                {"Persona.CamisaSet", 5},
                                                                {"Persona.CalcaSet", 3},
                                                                {"Persona.SoladoSet", 5}};
        for (const auto& [category, types] : garments) {
            game.tap(category);
            const MeshRef first = looksOf(game).mesh;
            std::set<MeshRef> seen;
            // As many steps as there are types must show each type once and end on the first:
            // three hats give three meshes, the last being the one worn at the start.
            for (std::size_t type = 0; type < types; ++type) {
                game.taps({"Persona.MudaVai"}, 0.25f);
                seen.insert(looksOf(game).mesh);
            }
            EXPECT_EQ(seen.size(), types) << category;
            EXPECT_EQ(looksOf(game).mesh, first) << category;
            // One step back from the start leaves each garment on another type than it began with,
            // so the next game cannot pass by showing the defaults. The soles wrap from 0 to 4,
            // while the shirt goes from 1 to 0.
            game.taps({"Persona.MudaVem"});
        }
        chosen = looksOf(game).mesh;
        EXPECT_EQ(game.get("pref.soladoTipo"), 4);
        EXPECT_EQ(game.get("pref.camisaTipo"), 0);
    }
    Journey game({.store = store.path()});
    game.toCity();
    EXPECT_EQ(looksOf(game).mesh, chosen);
}

TEST(Wardrobe, ColoursGoToTheChosenPartAndEachShirtKeepsItsOwn) {
    using game::Persona;
    Journey game;
    openWardrobe(game);
    // Buttons count from 1 and the colour tables from 0, so CorPele06 is SkinColours[5] and Cor11
    // is ClothColours[10]. A category is tapped before its colours, as it decides which part they
    // go to.
    game.taps({"Persona.CorPele06", "Persona.CabeloSet", "Persona.CabeCor07", "Persona.OlhoSet",
               "Persona.OlhoCor04", "Persona.CamisaSet", "Persona.Cor11"},
              0.3f);
    EXPECT_EQ(colourOf(game, art::Dye::Skin), Persona::SkinColours[5]);
    EXPECT_EQ(colourOf(game, art::Dye::Hair), Persona::HairColours[6]);
    EXPECT_EQ(colourOf(game, art::Dye::Eyes), Persona::EyeColours[3]);
    EXPECT_EQ(colourOf(game, art::Dye::Shirt), Persona::ClothColours[10]);
    game.taps({"Persona.MudaVai"});
    EXPECT_NE(colourOf(game, art::Dye::Shirt), Persona::ClothColours[10]);
    game.taps({"Persona.MudaVem"});
    EXPECT_EQ(colourOf(game, art::Dye::Shirt), Persona::ClothColours[10]);
}

TEST(Wardrobe, TheStickTurnsThePlayerAndClosingGivesTheCityBack) {
    Journey game;
    game.toCity();
    const auto& world = game.scene().system<RenderWorld>();
    ASSERT_TRUE(world.sun());
    // Taken before the wardrobe opens, to be compared once it has closed.
    const ViewMask mask = world.mainCamera()->mask;
    const Vec3 sunlight = world.sun()->object().forward();

    game.taps({"Save.Personaliza"});
    EXPECT_FALSE(game.canTap("MovPlayer.InventOn"));
    game.stick("UiVirtJoyLook", {-1, 0});
    game.wait(1);
    game.liftStick("UiVirtJoyLook");
    // One second of full stick turns the stand by about 40 degrees; the 3 leave room for frame
    // timing.
    EXPECT_NEAR(game.object("Stand").localEuler().y, 40, 3);

    game.taps({"Save.ClosePersona"}, 1);
    EXPECT_EQ(game.object("Stand").localEuler().y, 0);
    EXPECT_EQ(world.mainCamera()->mask, mask);
    EXPECT_LT(glm::distance(world.sun()->object().forward(), sunlight), 1e-3f);
    EXPECT_TRUE(game.canTap("MovPlayer.InventOn"));
    // A button can be back while movement is still locked, so a walk is tried as well.
    EXPECT_TRUE(game.walkTo(game.where("Player") + Vec3(0, 0, 3), 4));
}

TEST(Wardrobe, OpenedAsTheCityComesAndClosedAfterTheOpeningItGivesTheCityBack) {
    Journey game;
    game.toTitle();
    game.taps({"TelaIni.Single"});
    game.tap("TelaIni.StartTeste");
    // For a frame or two, before the opening has taken the controls away, the wardrobe's button is there.
    ASSERT_TRUE(game.until([&] { return game.canTap("Save.Personaliza"); }, 1));
    game.tap("Save.Personaliza");
    game.wait(14);
    game.taps({"Save.ClosePersona"}, 1);
    EXPECT_TRUE(game.canTap("Menu.PauseOn"));
    EXPECT_TRUE(game.canTap("MovPlayer.InventOn"));
    EXPECT_FALSE(game.object("FittingRoom").shown());
}

TEST(Wardrobe, StoredTypesOutOfRangeGiveTheFirstClothes) {
    Journey game;
    // The values are set before the city loads. They are not clamped to the nearest type: 99
    // becomes 1 for the shirt, not 4, and -1 becomes 0 for the hat.
    game.set("pref.prima", 1);
    game.set("pref.camisaTipo", 99);
    game.set("pref.chapeuTipo", -1);
    game.toCity();
    EXPECT_EQ(game.get("pref.camisaTipo"), 1);
    EXPECT_EQ(game.get("pref.chapeuTipo"), 0);
}

TEST(Shirt, TrailsBehindThePlayerHarderWhenSprinting) {
    Journey game;

    game.toCity();
    const Cloth& cloth = *bodyOf(game).find<Cloth>();
    game.wait(2);
    ASSERT_TRUE(cloth.enabled());
    // Standing still leaves a pull of 1 along -Z. Sprinting to the right makes it 4 against the
    // direction of travel, which may take up to 2.5 seconds to come about.
    EXPECT_EQ(cloth.externalAcceleration, Vec3(0, 0, -1));

    game.stick("UiVirtJoyMove", {1, 0});
    EXPECT_TRUE(game.until([&] { return cloth.externalAcceleration == Vec3(-4, 0, 0); }, 2.5f));
}

} // namespace
