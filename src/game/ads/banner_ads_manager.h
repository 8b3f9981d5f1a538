#pragma once

#include "game/ads/ad_client.h"
#include "game/state/behaviour.h"

namespace game {

/// Shows the banner from 1:24 to 1:57 of each turn of the game clock, but never during a duel, whose score
/// lies where the banner would. It sits on the clock's trigger.
class BannerAdsManager : public Behaviour {
public:
    struct Links {
        AdClient& client;
        std::string adUnitId;
    };

    BannerAdsManager(Object& object, Game& game, Links links)
        : Behaviour(object, game, "BannerAdsManager"), links_(std::move(links)) {}

    void onTriggerEnter(const Collider& other) override;
    void frame(float dt) override;

    void CreateAndLoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    /// Puts the banner up or takes it down, as the timetable and the duel say.
    void showAsDue();

    Links links_;
    std::unique_ptr<BannerAd> banner_;
    bool umaVez_ = false; ///< The banner has been created; that happens once.
    bool wanted_ = false; ///< The timetable has put it up, and nothing has taken it down since.
    bool shown_ = false;  ///< What the network was last told.
};

} // namespace game
