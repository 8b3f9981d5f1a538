/*
 * Clock ticks drive the advert: it is created at 0:16 if adverts are on, loaded at 0:24 and
 * offered at 2:30. The wheel and the chest reach ShowAd through a short delay in MostrarAd. ShowAd
 * presents a ready advert or else asks for a load, and both a closing and a failed display load
 * again, so one advert object serves for showing after showing.
 */
#include "game/ads/interstitial_ad_manager.h"

#include "engine/base/log.h"
#include "game/ads/timetable.h"
#include "game/state/phrase.h"
#include "game/state/tick.h"

#include <utility>

namespace game {
namespace {

constexpr int ClosingsPerAdvert = 7;
constexpr Phrase Captions[]{{"Propaganda", "Advertising", "Publicidad"},
                            {"Recompensa", "Reward", "Premio"},
                            {"Bônus", "Bonus", "Bonificación"},
                            {"Prêmio", "Award", "Tómalo"},
                            {"Pegue", "take it", "Ahora"}};

} // namespace

void InterstitialAdManager::onTriggerEnter(const Collider& other) {
    if (!isClockTick(other)) return;
    const MenuState& menu = state.menu;
    if (clockAt(menu, 0, 16) && state.adsInitializer.adsOn && !advert_) CreateInterstitialAd();
    // The clock is tested first, so only a tick at 0:24 spends the flag; by then the tick at 0:16
    // has had its chance to create the advert.
    if (clockAt(menu, 0, 24) && !std::exchange(umaVez_, true)) LoadAd();
    if (clockAt(menu, 2, 30)) {
        run(LingAd(state.gamePlay.ling));
        links_.showAdButton.show();
    }
    if (clockWithin(menu, 2, 39, 41) || menu.clockM != 2) links_.showAdButton.hide();
}

// Five captions of two seconds each take ten seconds. The language is fixed when the run begins,
// so a change midway shows only in the next one.
Sequence InterstitialAdManager::LingAd(Language language) {
    for (const Phrase& caption : Captions) {
        links_.bonusTex.set(caption[language]);
        co_await wait(2);
    }
}

void InterstitialAdManager::CreateInterstitialAd() {
    const auto displayFailed = [this](std::string_view error) {
        log::error("Erro ao exibir Intersticial: {}", error);
        LoadAd();
    };
    const auto closed = [this] {
        log::info("Intersticial fechado pelo usuário.");
        LoadAd();
    };
    advert_ = links_.client.createFullScreen(
        links_.adUnitId,
        {.loaded = [](std::string_view adUnit) { log::info("Intersticial carregado: {}", adUnit); },
         .loadFailed = [](std::string_view error) { log::error("Erro ao carregar Intersticial: {}", error); },
         .displayFailed = displayFailed,
         .displayed = [] { log::info("Intersticial exibido na tela."); },
         .closed = closed});
    log::info("Objeto Intersticial criado e eventos registrados.");
}

void InterstitialAdManager::LoadAd() {
    if (!advert_) return log::warning("O objeto Interstitial não foi instanciado.");
    if (advert_->ready()) return log::info("Anúncio já está pronto, ignorando Load duplicado.");
    advert_->load();
}

void InterstitialAdManager::ShowAd() {
    if (!advert_ || !advert_->ready()) {
        log::warning("O anúncio ainda não está pronto para ser exibido.");
        return LoadAd();
    }
    advert_->show();
    links_.showAdButton.hide();
    state.menu.bonus = Bonus::Large;
}

// With adverts off the count goes on growing: if it stands at 9 when they come on, the tenth
// closing brings an advert and the count returns to 0.
void InterstitialAdManager::InvAdRun() {
    if (++invAd_ < ClosingsPerAdvert || !state.adsInitializer.adsOn) return;
    run(MostrarAd());
    invAd_ = 0;
}

void InterstitialAdManager::BauAd() {
    run(MostrarAd());
    state.menu.din += 1;
}

Sequence InterstitialAdManager::MostrarAd() {
    co_await wait(0.4f);
    ShowAd();
}

} // namespace game
