#include "engine/render/environment.h"
#include "engine/ui/canvas.h"
#include "scenes/settings/graphics_page.h"
#include "support/studio.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using game::Grafico;

TextureRef chequered(Color8 one, Color8 other) {
    const auto paint = [=] {
        Bitmap bitmap({64, 64});
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) bitmap.at(x, y) = (x / 4 + y / 4) % 2 ? one : other;
        return bitmap;
    };
    return std::make_shared<Texture>("Chequered", paint, Wrap::Repeat);
}

int differingPixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        count += glm::distance(Vec4(a.pixels[i]), Vec4(b.pixels[i])) > 6;
    return count;
}

/// The graphics page, over a view in which nothing moves.
struct GraphicsOptions : testing::Test, Studio {
    art::Library library;
    MaterialRef ground = addBox({0, -0.5f, 0}, {600, 1, 600},
                                {.texture = chequered({200, 180, 150, 255}, {120, 100, 90, 255}),
                                 .normalMap = chequered({190, 128, 235, 255}, {66, 128, 235, 255}),
                                 .tiling = Vec2(150),
                                 .gloss = 0.4f})
                             .material;
    Grafico& grafico = buildPage();

    GraphicsOptions() {
        scene.system<Environment>().sky = std::make_shared<Sky>();
        camera.object().setPose({{0, 2, -5}, euler(12, 0, 0)});
        sun.object().setRotation(euler(35, 140, 0));
        addBox({0, 1, 0}, Vec3(2)).object().rotate(0, 30, 10);
        run(0.5f);
    }

    Grafico& buildPage() {
        const scenes::MenuPage page =
            scenes::addMenuPage(library.kit<art::Widgets>(), scene.system<ui::Canvas>().root(), {1000, 510});
        Object& eye = camera.object();
        return static_cast<Grafico&>(
            scenes::buildGraphicsPage({scene, game, library}, scene.create("Hub"), page,
                                      {.sun = sun,
                                       .cameras{{eye.add<AmbientOcclusion>(), eye.add<PostEffect>()}},
                                       .materials{.terreno{ground}}})
                .grafico);
    }

    Bitmap pictureAfter(void (Grafico::*operation)(), int presses) {
        for (int press = 0; press < presses; ++press) (grafico.*operation)();
        run(0.5f);
        return picture();
    }
};

struct Option {
    const char* key;
    void (Grafico::*down)();
    void (Grafico::*up)();
    int highest;
};

TEST_F(GraphicsOptions, EachChangesThePictureFromItsLowestValueToItsHighest) {
    constexpr Option Options[]{{"qualy", &Grafico::Qmenos, &Grafico::Qmais, 5},
                               {"antiA", &Grafico::AAmenos, &Grafico::AAmais, 3},
                               {"somb", &Grafico::SombMenos, &Grafico::SombMais, 4},
                               {"sbRes", &Grafico::SbResMenos, &Grafico::SbResMais, 3},
                               {"ssao", &Grafico::SsaoMenos, &Grafico::SsaoMais, 1},
                               {"nmap", &Grafico::NorMapMenos, &Grafico::NorMapMais, 2},
                               {"pos", &Grafico::PosMenos, &Grafico::PosMais, 1},
                               {"nev", &Grafico::FogMenos, &Grafico::FogMais, 1}};
    constexpr int Noticeable = 50, PastTheEnd = 7;
    EXPECT_EQ(differingPixels(picture(), picture()), 0);
    for (const Option& option : Options) {
        const Bitmap lowest = pictureAfter(option.down, PastTheEnd);
        EXPECT_EQ(prefs.read(IntKey{option.key, -1}), 0) << option.key;
        const Bitmap highest = pictureAfter(option.up, PastTheEnd);
        EXPECT_EQ(prefs.read(IntKey{option.key, -1}), option.highest) << option.key;
        EXPECT_GT(differingPixels(lowest, highest), Noticeable) << option.key;
        pictureAfter(&Grafico::DefZero, 1);
    }

    const Bitmap smallest = pictureAfter(&Grafico::ResMais, 1);
    EXPECT_GT(differingPixels(smallest, pictureAfter(&Grafico::ResMenos, 2)), Noticeable);
    EXPECT_EQ(game.graphics.resolution, IVec2(1920, 1080));
}

TEST_F(GraphicsOptions, EachSwitchOfThePostEffectChangesThePicture) {
    const Bitmap unswitched = pictureAfter(&Grafico::PosMais, 1);
    PostEffect& post = *camera.object().find<PostEffect>();
    for (bool* effect : {&post.blur, &post.vignette, &post.bloom}) {
        *effect = true;
        EXPECT_GT(differingPixels(unswitched, picture()), 1000);
        *effect = false;
    }
}

} // namespace
