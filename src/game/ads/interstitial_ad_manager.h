#pragma once

#include "engine/ui/graphics.h"
#include "game/ads/ad_client.h"
#include "game/state/behaviour.h"

namespace game {

/// Keeps the full-screen advert loaded, offers it at 2:30 of the game clock, and rewards each showing. It
/// sits on the clock's trigger.
class InterstitialAdManager : public Behaviour {
public:
    struct Links {
        AdClient& client;
        std::string adUnitId;
        Object& showAdButton; ///< The offer.
        ui::Text& bonusTex;   ///< Its caption.
    };

    InterstitialAdManager(Object& object, Game& game, Links links)
        : Behaviour(object, game, "InterstitialAdManager"), links_(std::move(links)) {}

    void onTriggerEnter(const Collider& other) override;

    void CreateInterstitialAd();
    void LoadAd();
    void ShowAd();
    /// Counts the closings of the kite wheel: every seventh brings an advert.
    void InvAdRun();
    /// The chest's cash: a coin, and an advert.
    void BauAd();

private:
    /// Shows the advert after a moment.
    Sequence MostrarAd();
    /// Changes the offer's caption every two seconds.
    Sequence LingAd(Language language);

    Links links_;
    std::unique_ptr<FullScreenAd> advert_;
    int invAd_ = 0;       ///< Closings of the wheel since they last brought an advert.
    bool umaVez_ = false; ///< The timetable's one load has been made.
};

} // namespace game
