#pragma once

#include "engine/scene/scene.h"
#include "game/ads/ad_client.h"

namespace game {

/// The game's own advert network: it shows a banner and a card that the scene drew, and sends nothing
/// anywhere.
class HouseAds : public engine::Component, public AdClient {
public:
    struct Links {
        engine::Object& banner;
        engine::Object& card;
    };

    /// The steps that are to go wrong, so that the game's answer to a real network's failures can be tried.
    struct Faults {
        bool start = false, load = false, show = false;
    } faults;

    HouseAds(engine::Object& object, Links links) : Component(object, "HouseAds"), links_(links) {}

    std::string_view name() const override { return "Tarvolo House Ads"; }
    void connect(std::string_view appKey, StartEvents events) override;
    std::unique_ptr<BannerAd> createBanner(std::string adUnit, BannerAd::Events events) override;
    std::unique_ptr<FullScreenAd> createFullScreen(std::string adUnit, FullScreenAd::Events events) override;

    void frame(float dt) override;

    void ClickBanner();
    void CloseCard();

private:
    class Banner;
    class Card;

    struct Event {
        /// The advert that it is for, if any.
        const void* owner;
        std::function<void()> deliver;
        std::uint64_t postedIn;
    };

    void post(const void* owner, std::function<void()> deliver);
    /// The house draws its banner itself, so that it comes and goes in the very frame that it is told to.
    void drawBanner();
    void dropEventsOf(const void* owner);

    Links links_;
    Banner* banner_ = nullptr;
    Card* card_ = nullptr;
    std::vector<Event> events_;
};

} // namespace game
