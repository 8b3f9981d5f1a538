#include "game/ads/banner_ads_manager.h"

#include "engine/base/log.h"
#include "game/ads/timetable.h"
#include "game/state/tick.h"

#include <utility>

namespace game {

void BannerAdsManager::onTriggerEnter(const Collider& other) {
    if (!isClockTick(other)) return;
    const MenuState& menu = state.menu;
    if (clockAt(menu, 1, 12) && state.adsInitializer.adsOn && !std::exchange(umaVez_, true))
        CreateAndLoadBanner();
    if (clockAt(menu, 1, 24)) ShowBanner();
    if (clockWithin(menu, 1, 57, 58) || clockWithin(menu, 2, 1, 4)) HideBanner();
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

void BannerAdsManager::ShowBanner() {
    if (banner_) banner_->setShown(true);
}

void BannerAdsManager::HideBanner() {
    if (banner_) banner_->setShown(false);
}

} // namespace game
