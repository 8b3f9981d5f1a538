/*
 * After a wait it connects to the advert network, and the answer sets the shared flag that the
 * banner manager checks before creating its banner.
 */
#include "game/ads/ads_initializer.h"

#include "engine/base/log.h"

namespace game {

Sequence AdsInitializer::DelaySdk() {
    co_await wait(8);
    // The callbacks hold this component, so it must still exist when they arrive.
    links_.client.connect(links_.appKey, {.started = [this] { onStarted(); },
                                          .failed = [this](std::string_view error) { onFailed(error); }});
}

void AdsInitializer::onStarted() {
    log::info("{} iniciado com sucesso.", links_.client.name());
    state.adsInitializer.adsOn = true;
}

void AdsInitializer::onFailed(std::string_view error) {
    log::error("Falha ao iniciar {}: {}", links_.client.name(), error);
    state.adsInitializer.adsOn = false;
}

} // namespace game
