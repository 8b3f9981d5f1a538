/*
 * Assembles the title scene: the sky, the logo, the pages and the TelaIni component that runs
 * them. The builders come first and their results are gathered in Screens. That one struct then
 * feeds both sides: the links tell TelaIni which objects, labels and sounds to work on, and bind
 * points the buttons' taps back at TelaIni. The logo goes its own way, since LogoProjector reads
 * the title block's place each frame and moves the picture to match.
 */
#include "scenes/front/title_scene.h"

#include "art/sound/sounds.h"
#include "art/sound/tunes.h"
#include "art/ui/logo.h"
#include "engine/ui/canvas.h"
#include "scenes/common/button_sounds.h"
#include "scenes/common/operations.h"
#include "scenes/front/title_pages.h"
#include "scenes/front/title_sky.h"
#include "scenes/settings/settings_pages.h"

namespace scenes {
namespace {

using game::TelaIni;
using Word = TelaIni::Word;

/// Puts the logo on the canvas where the title block stands before the camera. There it is sharp at any
/// resolution of the 3D view, and is not veiled when the sky changes.
class LogoProjector : public Component {
public:
    LogoProjector(Object& block, ui::Element& logo) : Component(block), logo_(logo) {}

    void lateFrame(float) override {
        // Fitted so that the block's two places are the top of the title page and the corner beside a page.
        const Vec3 place = object().localPosition();
        // At the starting place of (1.6, 1.4, 3.2), x / z is 0.5 and aside is 1: the logo hangs
        // from the top right corner. An x / z of 0.05 gives 0, the top centre. The block's y has
        // no effect.
        const float aside = (place.x / place.z - 0.05f) / 0.45f;
        logo_.anchor = {0.5f + 0.5f * aside, 1};
        logo_.setPosition(blend(Vec2(8, -215), Vec2(-138, -58), aside));
        // Full size at z = 2, and about 0.34 of it at the starting z of 3.2. z has to stay above
        // zero, since a negative base with this exponent gives no number.
        logo_.setScale(std::pow(2 / place.z, 2.3f));
    }

private:
    ui::Element& logo_;
};

struct Screens {
    TitlePages pages;
    SettingsPages settings;
    Confirmation exit;
    LoadingPanel loading;
};

std::vector<game::Label<Word>> labelsOf(const Screens& screens) {
    // The names bind by position, so they must keep the order of Screens' members.
    const auto& [pages, settings, exit, loading] = screens;
    // A Word may stand here more than once: Single is both a front button and the title of its
    // page, and each text needs its own entry.
    std::vector<game::Label<Word>> labels{{Word::Name, pages.front.name},
                                          {Word::Single, pages.front.single.text},
                                          {Word::Multi, pages.front.multi.text},
                                          {Word::Options, pages.front.options.text},
                                          {Word::Exit, pages.front.exit.text},
                                          {Word::Single, pages.single.title},
                                          {Word::FreeMode, pages.start.text},
                                          {Word::Return, pages.single.back.text},
                                          {Word::Multi, pages.multi.title},
                                          {Word::Return, pages.multi.back.text},
                                          {Word::SmallReturn, pages.extra.back.text},
                                          {Word::Exit, exit.title},
                                          {Word::Exit, exit.confirm.text},
                                          {Word::Cancel, exit.cancel.text},
                                          {Word::Loading, loading.text}};
    settings.addLabels(labels);
    return labels;
}

void bind(TelaIni& telaIni, const Screens& screens) {
    const auto& [pages, settings, exit, loading] = screens;
    const ui::Operation open = OP_N(telaIni, Bip, bip::Open), back = OP_N(telaIni, Bip, bip::Back);
    pages.front.single.button.onTap(OP(telaIni, Single)).onTap(open);
    pages.front.multi.button.onTap(OP(telaIni, Multi)).onTap(open);
    pages.front.extra.button.onTap(OP(telaIni, Extra)).onTap(open);
    pages.front.options.button.onTap(OP(telaIni, Opt)).onTap(open);
    pages.front.exit.button.onTap(OP(telaIni, ConfSair)).onTap(open);
    pages.front.languages.bind(telaIni);
    pages.start.button.onTap(OP(telaIni, StartTeste)).onTap(OP_N(telaIni, Bip, bip::Confirm));
    exit.cancel.button.onTap(OP(telaIni, ConfCancel)).onTap(back);
    exit.confirm.button.onTap(OP(telaIni, Sair));
    // Volta takes no argument, so TelaIni has to know by itself which page is being left.
    for (const MenuPage* page : {&pages.single, &pages.multi, &pages.extra})
        page->back.button.onTap(OP(telaIni, Volta)).onTap(back);
    settings.bind({.open = {OP(telaIni, Gplay), OP(telaIni, Control), OP(telaIni, Som), OP(telaIni, Gfx)},
                   .back = OP(telaIni, Volta),
                   .sound = [&](int sound) { return OP_N(telaIni, Bip, sound); }});
    soundButtons(pages.front.element, OP_N(telaIni, Bip, bip::Tap));
}

Object& addTitleBlock(const Workshop& workshop, Object& camera, ui::Element& screen) {
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Image& logo =
        widgets.picture(screen, art::at({}, art::Logo::Size), workshop.kit<art::Logo>().picture);
    // The block is given nothing to draw here: it is a place under the camera, and moving it moves
    // the logo on the canvas.
    Object& block = camera.child("Title block", {1.6f, 1.4f, 3.2f});
    block.add<LogoProjector>(logo.element());
    return block;
}

} // namespace

void buildTitleScene(const Workshop& workshop) {
    const auto& tunes = workshop.kit<art::Tunes>().title;
    ui::Element& screen = workshop.scene.system<ui::Canvas>().root();
    // This call and the next both add to the screen, so its children come in the order veil, logo,
    // pages.
    const auto [backdrop, graphics] = buildTitleSky(workshop, screen);
    Object& titleBlock = addTitleBlock(workshop, backdrop.cam, screen);

    Object& object = workshop.scene.create("TelaIni");
    auto& music = object.add<AudioSource>();
    music.loop = true;
    music.volume = 0.7f;
    // Built in member order: pages, settings, exit, loading. The loading cover is thus the last to
    // join the screen.
    const Screens screens{
        .pages = buildTitlePages(workshop, screen),
        // The title's one tune loops, so its source is all that keeps the music going.
        .settings = buildSettingsPages(
            workshop, screen,
            {.music = music, .musicSource = music, .tunes{tunes.begin(), tunes.end()}, .graphics = graphics}),
        .exit = addConfirmation(workshop.kit<art::Widgets>(), screen, art::Icon::Power),
        .loading = buildLoadingPanel(workshop, screen)};

    const auto& [pages, settings, exit, loading] = screens;
    // TelaIni is added once all its parts exist, and bind then takes the new component. In tl a
    // page is told apart only by its place: splash, front, the three modes, the options page, then
    // gameplay, controls, audio and graphics. Button sounds and music get separate sources, so
    // neither has to interrupt the other.
    bind(object.add<TelaIni>(
             workshop.game,
             TelaIni::Links{
                 .tl = {pages.splash.object(), pages.front.element.object(), pages.single.element.object(),
                        pages.multi.element.object(), pages.extra.element.object(),
                        settings.options.element.object(), settings.gameplay.page.element.object(),
                        settings.controls.page.element.object(), settings.audio.page.element.object(),
                        settings.graphics.page.element.object()},
                 .titu = titleBlock,
                 .backdrop = backdrop,
                 .hub = {settings.controle, settings.som, settings.grafico, settings.optGrupo},
                 .idi = labelsOf(screens),
                 .set = pages.front.languages.view,
                 .avisoMulti = pages.multiNotice,
                 .aud = object.add<AudioSource>(),
                 .audMusic = music,
                 .som = workshop.kit<art::Sounds>().buttons,
                 .music = tunes,
                 .load = loading.element.object(),
                 .conf = exit.element.object()}),
         screens);
}

} // namespace scenes
