/*
 * Plays an advert network with two elements of the scene, one for the banner and one for the
 * full-screen card. Adverts register themselves as the current one and put their events in a
 * shared queue, which the frame step delivers no sooner than the next frame. The elements are then
 * shown or hidden to match the adverts' state. Fault switches make starting, loading or showing
 * fail on purpose.
 */
#include "game/ads/house_ads.h"

#include "engine/ui/canvas.h"

#include <utility>

namespace game {
namespace {

constexpr std::string_view NothingToLoad = "no advert is available";

} // namespace

class HouseAds::Banner : public BannerAd {
public:
    Banner(HouseAds& house, std::string adUnit, Events events)
        : house_(house), adUnit_(std::move(adUnit)), events_(std::move(events)) {
        house_.banner_ = this;
    }
    ~Banner() override {
        // Queued events hold a pointer to this advert, so they must go before it does.
        house_.dropEventsOf(this);
        // A newer banner may have taken the place already, and must keep it.
        if (house_.banner_ == this) house_.banner_ = nullptr;
    }

    void load() override {
        house_.post(this, [this] {
            // The fault is read on delivery, so switching it after the call still counts.
            loaded_ = !house_.faults.load;
            loaded_ ? events_.loaded(adUnit_) : events_.loadFailed(NothingToLoad);
        });
    }
    void setShown(bool shown) override {
        wanted_ = shown;
        house_.drawBanner();
    }
    bool up() const { return wanted_ && loaded_; }
    void click() {
        house_.post(this, [this] { events_.clicked(adUnit_); });
    }

private:
    HouseAds& house_;
    std::string adUnit_;
    Events events_;
    bool loaded_ = false, wanted_ = false;
};

class HouseAds::Card : public FullScreenAd {
public:
    Card(HouseAds& house, std::string adUnit, Events events)
        : house_(house), adUnit_(std::move(adUnit)), events_(std::move(events)) {
        house_.card_ = this;
    }
    ~Card() override {
        house_.dropEventsOf(this);
        if (house_.card_ == this) house_.card_ = nullptr;
    }

    void load() override {
        house_.post(this, [this] {
            loaded_ = !house_.faults.load;
            loaded_ ? events_.loaded(adUnit_) : events_.loadFailed(NothingToLoad);
        });
    }
    bool ready() const override { return loaded_; }
    void show() override {
        // Showing uses up the load even when it fails, so each attempt needs a new one. A card
        // that was not loaded reports a failed display.
        up_ = std::exchange(loaded_, false) && !house_.faults.show;
        // The outcome is copied because the card may be closed before the event is delivered.
        house_.post(this, [this, shown = up_] {
            shown ? events_.displayed() : events_.displayFailed("the advert could not be shown");
        });
    }
    bool up() const { return up_; }
    void close() {
        // Only the first of several closes posts an event.
        if (std::exchange(up_, false)) house_.post(this, events_.closed);
    }

private:
    HouseAds& house_;
    std::string adUnit_;
    Events events_;
    bool loaded_ = false, up_ = false;
};

void HouseAds::connect(std::string_view, StartEvents events) {
    // The owner is the network itself, so destroying an advert does not drop this answer.
    post(this, [this, events = std::move(events)] {
        faults.start ? events.failed("the network did not answer") : events.started();
    });
}

std::unique_ptr<BannerAd> HouseAds::createBanner(std::string adUnit, BannerAd::Events events) {
    return std::make_unique<Banner>(*this, std::move(adUnit), std::move(events));
}

std::unique_ptr<FullScreenAd> HouseAds::createFullScreen(std::string adUnit, FullScreenAd::Events events) {
    return std::make_unique<Card>(*this, std::move(adUnit), std::move(events));
}

void HouseAds::post(const void* owner, std::function<void()> deliver) {
    // The frame stamp lets delivery wait for a later frame, so no event arrives during the call
    // that causes it.
    events_.push_back({owner, std::move(deliver), scene().clock.frame()});
}

void HouseAds::dropEventsOf(const void* owner) {
    std::erase_if(events_, [owner](const Event& event) { return event.owner == owner; });
}

void HouseAds::frame(float) {
    // One at a time: an event may post others, or destroy an advert.
    while (!events_.empty() && events_.front().postedIn < scene().clock.frame()) {
        // Taken off the queue before it runs, since the handler may change the queue. Events it
        // posts carry the current frame and so end the loop instead of prolonging it.
        const Event event = std::move(events_.front());
        events_.erase(events_.begin());
        event.deliver();
    }
    // Read after the events, so a card that a handler closed or destroyed is hidden in this same
    // frame.
    const bool cardUp = card_ && card_->up();
    // The finger that was holding a control may lift on the card, where the control would never hear of it.
    if (cardUp && !links_.card.shownSelf()) scene().system<engine::ui::Canvas>().releaseAll();
    links_.card.setShown(cardUp);
    drawBanner();
}

void HouseAds::drawBanner() {
    // Hidden unless a banner exists, has loaded and is wanted, whichever of the last two came
    // first.
    links_.banner.setShown(banner_ && banner_->up());
}

void HouseAds::ClickBanner() {
    if (banner_) banner_->click();
}

void HouseAds::CloseCard() {
    if (card_) card_->close();
}

} // namespace game
