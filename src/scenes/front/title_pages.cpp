/*
 * Builds the title scene's front page, its three mode pages, the splash and the loading cover, all
 * under one screen element. buildTitlePages returns references to the parts instead of binding
 * them; the scene that receives them adds the remaining words and the taps. Fixed sentences are
 * translated here, either by say, which follows the language by itself, or by translations, whose
 * labels a game rule shows one at a time.
 */
#include "scenes/front/title_pages.h"

#include "art/ui/logo.h"
#include "art/ui/poster.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::Phrase;
namespace theme = art::theme;

constexpr Vec2 NoticePageSize{760, 340};
constexpr ui::Layout NoticePlace = at({0, -84}, {660, 110});

constexpr Phrase FreeModeBlurb{
    "O bairro é seu: empine, corte dez rivais, apare pipas e aceite duelos.",
    "The neighbourhood is yours: fly, cut ten rivals, catch kites and take on duels.",
    "El barrio es tuyo: vuela, corta a diez rivales, atrapa cometas y acepta duelos."};
constexpr Phrase NoMultiplayer{"Não há modo multijogador. Seus rivais esperam no Jogo Solo!",
                               "There is no multiplayer mode. Your rivals are waiting in Single Player!",
                               "No hay modo multijugador. ¡Tus rivales te esperan en Un jugador!"};
constexpr Phrase NoExtras{"Não há nada aqui. O jogo inteiro está no Jogo Solo!",
                          "There is nothing here. The whole game is in Single Player!",
                          "Aquí no hay nada. ¡Todo el juego está en Un jugador!"};

/// The poster with the logo, which shields all behind it.
ui::Element& addCover(const Workshop& workshop, ui::Element& screen) {
    ui::Element& cover = workshop.kit<art::Poster>().add(screen);
    cover.add<ui::Control>();
    workshop.kit<art::Widgets>().picture(cover, at({0, 90}, art::Logo::Size),
                                         workshop.kit<art::Logo>().picture);
    return cover;
}

TitlePages::Front addFront(const Workshop& workshop, ui::Element& screen) {
    constexpr Vec2 Small{290, 84};
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& page = screen.child("Title page");
    // The list follows the order of Front's members: single, multi, extra, options, exit, name,
    // languages. The five buttons share one type, so two swapped lines would still compile and
    // send taps to the wrong page.
    return {page, widgets.textButton(page, at(Bottom, {0, 212}, {460, 112}), Icon::Play, theme::Accent),
            widgets.textButton(page, at(Bottom, {-306, 96}, Small), Icon::People),
            widgets.textButton(page, at(Bottom, {0, 96}, Small), Icon::Star),
            widgets.textButton(page, at(Bottom, {306, 96}, Small), Icon::Settings),
            widgets.textButton(page, at(TopRight, {-106, -56}, {176, 80}), Icon::Power, theme::Glass),
            // An imprint with nothing behind it, because in Portuguese it is blank.
            widgets.label(page, at(Bottom, {0, 27}, {150, 30}), {}, theme::Small),
            buildLanguageBar(workshop, page, TopLeft, {154, -56})};
}

// Only the icon is placed here; the caller still has to see to the title and the words.
MenuPage addNoticePage(const art::Widgets& widgets, ui::Element& screen, Icon icon) {
    const MenuPage page = addMenuPage(widgets, screen, NoticePageSize);
    widgets.icon(page.panel, at({0, 44}, Vec2(124)), icon, theme::Soft);
    return page;
}

} // namespace

TitlePages buildTitlePages(const Workshop& workshop, ui::Element& screen) {
    const auto& widgets = workshop.kit<art::Widgets>();
    const TitlePages::Front front = addFront(workshop, screen);

    const MenuPage single = addMenuPage(widgets, screen, {800, 500});
    ui::Element& picture = workshop.kit<art::Poster>().add(single.panel, at({0, 82}, {720, 224}));
    // The frame shares the picture's centre and is 12 larger each way, 732 by 236 round 720 by
    // 224, so a border of 6 lies outside the picture on each side.
    widgets
        .picture(picture.parent()->child("Frame", at({0, 82}, {732, 236})), ui::Fill, widgets.sprites.frame)
        .corner = 30;
    say(workshop, widgets.label(single.panel, at({0, -76}, {580, 64}), {}, theme::sized(theme::Body, 26)),
        FreeModeBlurb);

    const MenuPage multi = addNoticePage(widgets, screen, Icon::People);
    const MenuPage extra = addNoticePage(widgets, screen, Icon::Box);
    // labelsOf in the title scene lists no Word for these two texts, so they are set once here.
    extra.title.set("Extra");
    front.extra.text.set("Extra");
    say(workshop, widgets.label(extra.panel, NoticePlace, {}, theme::sized(theme::Body, 32)), NoExtras);

    // The splash is added in this list, so it joins the screen after the front and the three mode
    // pages that it has to cover.
    return {
        .splash = addCover(workshop, screen),
        .front = front,
        .single = single,
        .multi = multi,
        .extra = extra,
        .start = widgets.textButton(single.panel, at(Bottom, {0, 78}, {440, 104}), Icon::Play, theme::Accent),
        .multiNotice =
            translations(workshop, multi.panel, NoticePlace, NoMultiplayer, theme::sized(theme::Body, 32))};
}

// Uses the same poster and logo as the splash, with a label that stays empty until the text for
// Word::Loading is set.
LoadingPanel buildLoadingPanel(const Workshop& workshop, ui::Element& screen) {
    ui::Element& cover = addCover(workshop, screen);
    cover.hide();
    return {cover, workshop.kit<art::Widgets>().label(cover, at({0, -100}, {600, 70}), {}, theme::Title)};
}

} // namespace scenes
