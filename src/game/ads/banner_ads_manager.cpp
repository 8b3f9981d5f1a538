/*
 * Ticks of the game clock decide whether the banner is wanted, and every frame that wish is
 * weighed against the duel. The network is told only when the outcome changes.
 */
#include "game/ads/banner_ads_manager.h"

#include "engine/base/log.h"
#include "game/ads/timetable.h"
#include "game/state/tick.h"

#include <utility>

namespace game {

void BannerAdsManager::onTriggerEnter(const Collider& other) {
    if (!isClockTick(other)) return;
    const MenuState& menu = state.menu;
    // The exchange comes last, so the one chance is not used up while the adverts are off.
    if (clockAt(menu, 1, 12) && state.adsInitializer.adsOn && !std::exchange(umaVez_, true))
        CreateAndLoadBanner();
    if (clockAt(menu, 1, 24)) ShowBanner();
    if (clockWithin(menu, 1, 57, 58) || clockWithin(menu, 2, 1, 4)) HideBanner();
    // Comes after the showing, so an open menu wins within the same tick. Unlike a duel it clears
    // the wish, and closing the menu does not bring the banner back.
    if (menu.pause || state.invent.open || state.loja.open) HideBanner();
}

void BannerAdsManager::CreateAndLoadBanner() {
    banner_ = links_.client.createBanner(
        links_.adUnitId,
        {.loaded = [](std::string_view adUnit) { log::info("Banner carregado com sucesso: {}", adUnit); },
         .clicked = [](std::string_view adUnit) { log::info("Banner clicado: {}", adUnit); },
         .loadFailed = [](std::string_view error) { log::error("Erro ao carregar banner: {}", error); }});
    banner_->load();
}

void BannerAdsManager::frame(float) {
    showAsDue();
}

void BannerAdsManager::ShowBanner() {
    // Without a banner the wish is not kept for one created later.
    wanted_ = banner_ != nullptr;
    showAsDue();
}

void BannerAdsManager::HideBanner() {
    wanted_ = false;
    showAsDue();
}

void BannerAdsManager::DestroyBanner() {
    banner_.reset();
    wanted_ = shown_ = false;
}

void BannerAdsManager::showAsDue() {
    // A duel only holds the banner back: once it is over, the banner is up again for what is left of its
    // slot.
    const bool due = wanted_ && state.pipa.x1 == DuelState::None;
    if (banner_ && due != shown_) banner_->setShown(shown_ = due);
}

} // namespace game
