#pragma once

#include "game/ads/ad_client.h"
#include "game/state/behaviour.h"

namespace game {

/// Starts the advert network, once the city has had time to load.
class AdsInitializer : public Behaviour {
public:
    struct Links {
        AdClient& client;
        std::string appKey;
    };

    AdsInitializer(Object& object, Game& game, Links links)
        : Behaviour(object, game, "AdsInitializer"), links_(std::move(links)) {}

    void start() override { run(DelaySdk()); }

private:
    Sequence DelaySdk();
    void onStarted();
    void onFailed(std::string_view error);

    Links links_;
};

} // namespace game
