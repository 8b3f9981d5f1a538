/*
 * Builds the player's rewards: the money panel with its prize animation, and the experience popup
 * with the level banner. The panel goes in the HUD's top layer and the moving pieces in the
 * notices layer. Two components on the city's clock, MenuMoney and MenuExperience, receive these
 * elements and drive them. The texts on the pause page come in through the links, so that page
 * must be built first.
 */
#include "scenes/city/player/rewards.h"

#include "art/hud/screen_art.h"
#include "art/sound/sounds.h"
#include "art/ui/widgets.h"
#include "game/flow/menu_experience.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::MenuMoney;
namespace theme = art::theme;
using Pieces = Refs<ui::Element, MenuMoney::PieceCount>;

struct Prize {
    Icon icon;
    Color color;
};
// Indexed by piece number, so there must be an entry for every piece up to PieceCount, in the
// order that MenuMoney gives them.
constexpr Prize Prizes[]{{Icon::Cash, theme::Good}, {Icon::Shield, theme::Plain}, {Icon::Fire, theme::Bad}};

// The size is the caller's, since the rays have to stand out past whatever is later drawn over
// them.
ui::Element& addRays(const City& city, ui::Element& parent, float size) {
    const TextureRef& rays = city.kit<art::ScreenArt>().rays;
    return city.kit<art::Widgets>().picture(parent, at({}, Vec2(size)), rays, rgb(0xFFE27A)).element();
}

/// The readout; its parent is the panel.
ui::Text& addMoneyPanel(const City& city, ui::Element& panel) {
    // The label stretches with the panel but is 76 narrower and moved 24 to the right, which
    // leaves room for the coin. In a panel 220 wide, the text has 144.
    const auto& widgets = city.kit<art::Widgets>();
    widgets.patch(panel, ui::Fill, theme::Panel, 28);
    widgets.icon(panel, at(ui::anchor::Left, {34, 0}, Vec2(48)), Icon::Coin, theme::Accent);
    return widgets.label(panel, {.position{24, 0}, .size{-76, 0}, .stretch{1, 1}});
}

MenuMoney& addMoney(const City& city, const RewardLinks& links) {
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& panel =
        city.hud.layers.top.child("MoneyPanel", at(ui::anchor::TopLeft, {126, -46}, {220, 58}));
    ui::Element& bonus = city.hud.layers.notices.child("Bonus");
    // Hiding the parent hides all the prizes, places and rays below it at once.
    bonus.hide();

    // These places have no picture or size; they just mark where each prize belongs. Subtracting 1
    // centres a row of three: pieces 0, 1 and 2 stand at x = -190, 0 and 190.
    const auto targets = Pieces::from([&](int piece) -> auto& {
        return bonus.child("PrizePlace", at(Vec2(190 * (piece - 1), 90), {}));
    });
    // All pieces begin at the same point, low on the left or high by the sign of the layout's y,
    // and are told apart just by their index.
    const auto pieces = Pieces::from([&](int) -> auto& {
        return bonus.child("Prize", at({-520, 220}, Vec2(120)));
    });
    // The rays are the first child of each piece, so the disc, the icon and the plus added in the
    // loop are drawn over them. At 270 against the piece's 120, they show all round the disc.
    const auto rays = Pieces::from([&](int piece) -> auto& { return addRays(city, pieces[piece], 270); });
    for (int piece = 0; piece < MenuMoney::PieceCount; ++piece) {
        // They look like buttons, so a finger on one is kept from the stick beneath.
        pieces[piece].object().add<ui::Control>();
        widgets.picture(pieces[piece], ui::Fill, widgets.sprites.disc, Prizes[piece].color);
        widgets.icon(pieces[piece], art::inset(18, 18), Prizes[piece].icon);
        widgets.icon(pieces[piece], at({46, 46}, Vec2(52)), Icon::Plus, theme::Accent);
    }

    // The pieces, targets and rays are passed as matching lists, where one index means the same
    // prize in all three.
    return city.clock.add<MenuMoney>(city.game,
                                     MenuMoney::Links{.dinHud{addMoneyPanel(city, panel), links.money},
                                                      .moneyPanel = panel,
                                                      .adGo = links.advertOffer,
                                                      .bonusGo = bonus,
                                                      .bn = pieces,
                                                      .tgt = targets,
                                                      .rays = rays,
                                                      .aud = links.buttonSounds,
                                                      .moneySound = city.kit<art::Sounds>().coins,
                                                      .coins = city.effects.coins,
                                                      .coinsAt = city.cameras.targets.head});
}

void addExperience(const City& city, const RewardLinks& links) {
    const auto& widgets = city.kit<art::Widgets>();
    // Its lane runs under the title of a round won, which comes up at the same moment.
    ui::Element& lane = city.hud.layers.notices.child("ExperienceLane", at({0, -92}, {}));
    // The popup's place is relative to the lane, which has no size of its own. Moving the lane
    // therefore shifts the popup's whole path without a change to its numbers.
    ui::Element& popup = lane.child("ExperiencePopup", at({1200, 200}, {230, 60}));
    popup.hide();
    widgets.patch(popup, ui::Fill, theme::Panel, 28);
    widgets.icon(popup, at(ui::anchor::Left, {30, 0}, Vec2(64)), Icon::Star, theme::Accent);

    ui::Element& banner = city.hud.layers.notices.child("LevelBanner", at({0, 800}, Vec2(190)));
    banner.hide();
    // Rays first, so the star covers their middle. They are 380 wide, twice the banner's 190.
    addRays(city, banner, 380);
    widgets.icon(banner, ui::Fill, Icon::Star, theme::Accent);
    // The word is given in Portuguese, English and Spanish, in that order.
    say(city, widgets.label(banner, at({0, -118}, {320, 60}), {}, theme::Title), {"Nível", "Level", "Nivel"});

    // The popup and banner have labels of their own, while `experienceText` and `levelText` are
    // the ones handed in through the links.
    city.clock.add<game::MenuExperience>(
        city.game, game::MenuExperience::Links{.xpRect = popup,
                                               .popupText = widgets.label(popup, at({24, 0}, {160, 56})),
                                               .experienceText = links.experience,
                                               .levelText = links.level,
                                               .lvlRect = banner,
                                               .lvlTxt = widgets.label(banner, at({-3, -6}, {90, 80}), {},
                                                                       theme::sized(theme::Banner, 58))});
}

} // namespace

// Just the money component is returned; the experience one is left to run on the clock.
MenuMoney& buildRewards(const City& city, const RewardLinks& links) {
    MenuMoney& money = addMoney(city, links);
    addExperience(city, links);
    return money;
}

} // namespace scenes
