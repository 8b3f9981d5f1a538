#pragma once

#include "game/ads/ad_client.h"
#include "game/state/behaviour.h"

namespace game {

/// Shows the banner from 1:24 to 1:57 of each turn of the game clock. It sits on the clock's trigger.
class BannerAdsManager : public Behaviour {
public:
    struct Links {
        AdClient& client;
        std::string adUnitId;
    };

    BannerAdsManager(Object& object, Game& game, Links links)
        : Behaviour(object, game, "BannerAdsManager"), links_(std::move(links)) {}

    void onTriggerEnter(const Collider& other) override;

    void CreateAndLoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner() { banner_.reset(); }

private:
    Links links_;
    std::unique_ptr<BannerAd> banner_;
    bool umaVez_ = false; ///< The banner has been created; that happens once.
};

} // namespace game
