/*
 * Builds the house adverts: a banner, a card and an offer button, with the components that time
 * and show them. The three views are made first, and hidden, because the network takes the banner
 * and the card, and the two timetables take the network. Taps go back the other way: the banner
 * and the card's cross call on the network, and the gift button on the interstitial's timetable.
 * Both timetables and the offer's alert sit on the city's clock, while the network has an object
 * of its own.
 */
#include "scenes/city/adverts/adverts.h"

#include "art/hud/screen_art.h"
#include "art/kites/designs.h"
#include "art/ui/logo.h"
#include "art/ui/poster.h"
#include "game/ads/ads_initializer.h"
#include "game/ads/banner_ads_manager.h"
#include "game/ads/house_ads.h"
#include "game/ads/menu_ad_alert.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using namespace ui::anchor;
using art::at;
using art::Icon;
using game::Phrase;
namespace theme = art::theme;

// The wordings of a phrase stand in the order Portuguese, English, Spanish.
constexpr Phrase BannerSlogan{"Linha nova corta mais. Passe na loja!",
                              "Fresh line cuts better. Visit the shop!",
                              "El hilo nuevo corta más. ¡Ve a la tienda!"};
constexpr Phrase CardSlogan{"48 pipas para caçar no céu!", "48 kites to hunt in the sky!",
                            "¡48 cometas para cazar en el cielo!"};
constexpr Phrase AdvertMark{"Publicidade", "Advertisement", "Publicidad"};

/// A banner or a card, and the button by which it is clicked or closed.
struct AdvertView {
    ui::Element& element;
    ui::Button& button;
};

AdvertView addBanner(const City& city) {
    const auto& widgets = city.kit<art::Widgets>();
    const art::TextButton banner = widgets.textButton(city.hud.layers.front, at(Top, {0, -44}, {520, 80}));
    widgets.picture(banner.element, at(Left, {92, 2}, art::Logo::Size * 0.22f),
                    city.kit<art::Logo>().picture);
    // The label is made without words; `say` pairs it with the phrase.
    say(city,
        widgets.label(banner.element, at(Right, {-178, 3}, {324, 58}), {}, theme::sized(theme::Label, 24)),
        BannerSlogan);
    banner.element.hide();
    return {banner.element, banner.button};
}

/// A hand of kites, fanned out like playing cards.
void addShowcase(const City& city, ui::Element& card) {
    const auto& designs = city.kit<art::KiteDesigns>().pipas;
    // From the outside in, so that the middle kite is made last and lies over its neighbours.
    for (const int place : {-2, 2, -1, 1, 0}) {
        // The kites drop and shrink away from the middle: place 0 is at {0, -70} with a size of
        // 250, place 1 at {190, -82} with 228, and place 2 at {380, -118} with 206.
        const auto layout = at({190 * place, -70 - 12 * place * place}, Vec2(250 - 22 * std::abs(place)));
        // The designs are 2, 9, 16, 23 and 30 from left to right, so the list must hold at least
        // 31. The angle runs from 24 to -24, and the middle kite stands upright.
        city.kit<art::Widgets>()
            .picture(card, layout, designs.at(16 + 7 * place))
            .element()
            .setAngle(-12.0f * float(place));
    }
}

AdvertView addCard(const City& city) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& card = city.kit<art::Poster>().add(city.hud.layers.front);
    // Makes the whole card count as a control, as the offer's face does below, so that a finger on
    // it does not go to the walking stick.
    card.add<ui::Control>();
    widgets.picture(card, at({0, 210}, art::Logo::Size * 0.8f), city.kit<art::Logo>().picture);
    addShowcase(city, card);
    ui::Element& band = widgets.patch(card, at({0, -272}, {900, 84}), theme::Panel, 32).element();
    say(city, widgets.label(band, art::inset(30, 10), {}, theme::Title), CardSlogan);
    say(city, widgets.label(card, at(TopLeft, {120, -32}, {200, 30}), {}, theme::left(theme::Small)),
        AdvertMark);
    card.hide();
    // The button handed back is only the closing cross, whereas the banner is a button as a whole.
    return {card,
            widgets.roundButton(card, at(TopRight, {-64, -64}, Vec2(92)), Icon::Close, theme::Bad).button};
}

struct Offer {
    ui::Element& element;
    ui::Button& button;
    ui::Text& caption;
};

/// At the left edge, under the money and the line's panel.
Offer addOffer(const City& city) {
    const auto& widgets = city.kit<art::Widgets>();
    // The root has no size of its own: it is the point around which the parts are placed, and
    // hiding it hides them all.
    ui::Element& offer = city.hud.layers.top.child("AdvertOffer", at(TopLeft, {96, -304}, {}));
    offer.hide();
    ui::Image& badge =
        widgets.picture(offer, at({}, Vec2(240)), city.kit<art::ScreenArt>().rays, rgb(0xFFE27A));
    // The rays, at the size that they settle to, and the caption look like part of the button: a finger on
    // them is not the walking stick's.
    offer.child("Face", at({0, -10}, {200, 170})).add<ui::Control>();
    // Made after the face, which covers the same spot, so that the button lies over it and gets
    // the tap.
    const art::IconButton button = widgets.roundButton(offer, at({}, Vec2(104)), Icon::Gift, theme::Good);
    // The pivot is on the left edge, the side to which the arrow points, so turning or scaling the
    // pointer leaves that side in place.
    ui::Element& pointer = offer.child("Pointer", {.position{60, -30}, .size = Vec2(60), .pivot{0, 0.2f}});
    widgets.icon(pointer, ui::Fill, Icon::ArrowLeft, theme::Accent);
    city.clock.add<game::MenuAdAlert>(
        city.game, game::MenuAdAlert::Links{badge.element(),
                                            pointer,
                                            button.icon,
                                            {widgets.sprite(Icon::Gift), widgets.sprite(Icon::Video)}});
    return {offer, button.button,
            widgets.label(offer, at({0, -74}, {200, 36}), {}, theme::sized(theme::Label, 26))};
}

} // namespace

Adverts buildAdverts(const City& city) {
    using namespace game;
    const AdvertView banner = addBanner(city), card = addCard(city);
    const Offer offer = addOffer(city);

    Object& network = city.scene.create("Adverts");
    auto& house = network.add<HouseAds>(HouseAds::Links{banner.element.object(), card.element.object()});
    // The house network asks for no key.
    network.add<AdsInitializer>(city.game, AdsInitializer::Links{.client = house});
    city.clock.add<BannerAdsManager>(city.game, BannerAdsManager::Links{house, "house-banner"});
    auto& interstitial = city.clock.add<InterstitialAdManager>(
        city.game, InterstitialAdManager::Links{house, "house-card", offer.element.object(), offer.caption});

    banner.button.onTap(OP(house, ClickBanner));
    card.button.onTap(OP(house, CloseCard));
    offer.button.onTap(OP(interstitial, ShowAd));
    return {interstitial, offer.element.object(), offer.button};
}

} // namespace scenes
