/*
 * Checks that the graphics options really reach the picture, by pressing the page's buttons and
 * comparing rendered bitmaps. Showroom builds a fixed view and a page that acts on its camera, sun
 * and ground. pictureWith makes a new room for each picture, steps one option to the wanted value,
 * adds a subject if the option needs one, and renders. The tests then count the pixels that
 * differ.
 */
#include "art/people/person.h"
#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "game/flow/menu_leaves.h"
#include "game/player/roupa.h"
#include "game/state/tick.h"
#include "scenes/settings/graphics_page.h"
#include "support/studio.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using game::Grafico;

TextureRef chequered(Color8 one, Color8 other) {
    const auto paint = [=] {
        Bitmap bitmap({64, 64});
        // Squares are 4 pixels wide: pixel (3, 0) gives 0 and takes the second colour, (4, 0)
        // gives 1 and takes the first.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) bitmap.at(x, y) = (x / 4 + y / 4) % 2 ? one : other;
        return bitmap;
    };
    return std::make_shared<Texture>("Chequered", paint, Wrap::Repeat);
}

// Counts the pixels whose channels together lie more than 6 apart: 4 in each of three channels is
// about 6.9 and counts, 3 in each is about 5.2 and does not. The second bitmap needs at least as
// many pixels as the first, whose size bounds the loop.
int differingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += glm::distance(Vec4(a.pixels[i]), Vec4(b.pixels[i])) > 6;
    return count;
}

using Button = void (Grafico::*)();

/// The graphics page, over a view that is the same every time.
struct Showroom : Studio {
    art::Library library;
    PlayerInput input;
    MaterialRef ground = addBox({0, -0.5f, 0}, {600, 1, 600},
                                {.texture = chequered({200, 180, 150, 255}, {120, 100, 90, 255}),
                                 .normalMap = chequered({190, 128, 235, 255}, {66, 128, 235, 255}),
                                 .tiling = Vec2(150),
                                 .gloss = 0.4f})
                             .material;
    // Has to stay below the library and the ground: members are built in order, and buildPage uses
    // both.
    Grafico& grafico = buildPage();

    Showroom() {
        scene.system<Environment>().sky = std::make_shared<Sky>();
        camera.object().setPose({{0, 2, -5}, euler(12, 0, 0)});
        sun.object().setRotation(euler(35, 140, 0));
        addBox({0, 1, 0}, Vec3(2)).object().rotate(0, 30, 10);
        run(0.5f);
    }

    Grafico& buildPage() {
        const scenes::MenuPage page =
            scenes::addMenuPage(library.kit<art::Widgets>(), scene.system<ui::Canvas>().root(), {1000, 510});
        // The camera gets its two effects below, which is how a test can later find the PostEffect
        // on it. The cast is unchecked, so the page must hold a real Grafico.
        Object& eye = camera.object();
        return static_cast<Grafico&>(
            scenes::buildGraphicsPage({scene, game, library}, scene.create("Hub"), page,
                                      {.sun = sun,
                                       .cameras{{eye.add<AmbientOcclusion>(), eye.add<PostEffect>()}},
                                       .materials{.terreno{ground}}})
                .grafico);
    }

    void press(Button button, int times) {
        for (int time = 0; time < times; ++time) (grafico.*button)();
        run(0.5f);
    }

    /// A hedge in a leafy area, just as the clock ticks.
    void addLeaves() {
        const TextureRef leaves = chequered({60, 160, 50, 255}, {0, 0, 0, 0});
        const auto& hedge = addBox({0, 1.5f, -3}, {2, 1, 0.1f}, {.texture = leaves, .blend = Blend::Cutout});
        auto& sway = scene.create("Clock").add<game::MenuLeaves>(game, hedge.material);
        state.save.playerArea = 2;
        // The tick is delivered by hand: a collider on an object named game::ClockUni goes
        // straight to the handler, with no real overlap.
        sway.onTriggerEnter(scene.create(game::ClockUni).add<BoxCollider>(Vec3(1), Touch::Trigger));
    }

    /// The player's shirt, from the side, in a wind.
    void addShirt() {
        Object& player = scene.create("Player");
        player.setPose({{0, 0.9f, -4.2f}, euler(0, 90, 0)});
        const art::Person person = addPerson(player, library, art::cast::player(), art::Role::Player);
        auto& sensor = player.add<BoxCollider>(game::Roupa::SensorAtRest, Touch::Trigger);
        person.body.add<game::Roupa>(game, game::Roupa::Links{player, person.cloth, input, sensor});
        person.cloth.externalAcceleration = {-4, 0, 0};
    }
};

struct Option {
    const char* key;
    int lowest, highest;
    Button down, up;
    /// Adds what the option acts on, if the view lacks it.
    void (Showroom::*addSubject)() = nullptr;
};

/// Presses the option's buttons until it has that value.
Bitmap pictureWith(const Option& option, int value) {
    Showroom room;
    const IntKey key{option.key, -1};
    // With 3 stored and 1 wanted this gives -2, so two presses of the down button. The check after
    // the presses catches a button that stops short or goes too far.
    const int steps = value - room.prefs.read(key);
    room.press(steps < 0 ? option.down : option.up, std::abs(steps));
    EXPECT_EQ(room.prefs.read(key), value) << option.key;
    // Only now, so that the subject first runs with the option already at its value.
    if (option.addSubject) (room.*option.addSubject)();
    room.run(1);
    return room.picture();
}

TEST(GraphicsOptions, EachChangesThePictureFromItsLowestValueToItsHighest) {
    // The key "efe" comes twice because it acts on both leaves and cloth, and each is put to the
    // test by itself.
    constexpr Option Options[]{{"res", 1, 8, &Grafico::ResMenos, &Grafico::ResMais},
                               {"qualy", 0, 5, &Grafico::Qmenos, &Grafico::Qmais},
                               {"antiA", 0, 3, &Grafico::AAmenos, &Grafico::AAmais},
                               {"somb", 0, 4, &Grafico::SombMenos, &Grafico::SombMais},
                               {"sbRes", 0, 3, &Grafico::SbResMenos, &Grafico::SbResMais},
                               {"ssao", 0, 1, &Grafico::SsaoMenos, &Grafico::SsaoMais},
                               {"nmap", 0, 2, &Grafico::NorMapMenos, &Grafico::NorMapMais},
                               {"pos", 0, 1, &Grafico::PosMenos, &Grafico::PosMais},
                               {"nev", 0, 1, &Grafico::FogMenos, &Grafico::FogMais},
                               {"efe", 0, 1, &Grafico::FxMenos, &Grafico::FxMais, &Showroom::addLeaves},
                               {"efe", 0, 1, &Grafico::FxMenos, &Grafico::FxMais, &Showroom::addShirt}};
    constexpr int Noticeable = 50;
    for (const Option& option : Options) {
        const Bitmap lowest = pictureWith(option, option.lowest);
        EXPECT_GT(differingPixels(lowest, pictureWith(option, option.highest)), Noticeable) << option.key;
        // What moves must move alike each time, or the difference above would prove nothing.
        if (!option.addSubject) continue;
        EXPECT_EQ(differingPixels(lowest, pictureWith(option, option.lowest)), 0);
    }
}

TEST(GraphicsOptions, EachSwitchOfThePostEffectChangesThePicture) {
    Showroom room;
    room.press(&Grafico::PosMais, 1);
    const Bitmap unswitched = room.picture();
    PostEffect& post = *room.camera.object().find<PostEffect>();
    // One switch at a time, each off again before the next. They have to start off: a switch
    // already on would leave the picture as it was and fail.
    for (bool* effect : {&post.blur, &post.vignette, &post.bloom}) {
        *effect = true;
        EXPECT_GT(differingPixels(unswitched, room.picture()), 1000);
        *effect = false;
    }
}

} // namespace
