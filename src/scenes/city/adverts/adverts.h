#pragma once

#include "engine/ui/controls.h"
#include "game/ads/interstitial_ad_manager.h"
#include "scenes/city/city.h"

namespace scenes {

struct Adverts {
    /// The wheel and the chest call on it too.
    game::InterstitialAdManager& interstitial;
    /// Shown while a reward is on offer.
    Object& offer;
    ui::Button& offerButton;
};

/// The house network with its banner and card, the two timetables, and the offer.
Adverts buildAdverts(const City& city);

} // namespace scenes
