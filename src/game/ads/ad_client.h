#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game {

/// An advert at the top centre of the screen, as wide as its network thinks fit. Destroying the handle
/// removes it and ends its events.
class BannerAd {
public:
    struct Events {
        std::function<void(std::string_view adUnit)> loaded, clicked;
        std::function<void(std::string_view error)> loadFailed;
    };

    virtual ~BannerAd() = default;
    virtual void load() = 0;
    virtual void setShown(bool shown) = 0;
};

/// An advert that covers the screen until it is closed. It must be loaded anew for each showing.
class FullScreenAd {
public:
    struct Events {
        std::function<void(std::string_view adUnit)> loaded;
        std::function<void(std::string_view error)> loadFailed, displayFailed;
        std::function<void()> displayed, closed;
    };

    virtual ~FullScreenAd() = default;
    virtual void load() = 0;
    virtual bool ready() const = 0;
    virtual void show() = 0;
};

/// The way to an advert network. Events come on the main thread, and never during the call that causes them.
/// It outlives its adverts.
class AdClient {
public:
    /// Exactly one of them follows a start.
    struct StartEvents {
        std::function<void()> started;
        std::function<void(std::string_view error)> failed;
    };

    virtual ~AdClient() = default;
    virtual std::string_view name() const = 0;
    virtual void connect(std::string_view appKey, StartEvents events) = 0;
    virtual std::unique_ptr<BannerAd> createBanner(std::string adUnit, BannerAd::Events events) = 0;
    virtual std::unique_ptr<FullScreenAd> createFullScreen(std::string adUnit,
                                                           FullScreenAd::Events events) = 0;
};

} // namespace game
