#pragma once

#include "art/ui/theme.h"
#include "art/ui/widgets.h"
#include "engine/input/player_input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "scenes/common/workshop.h"

namespace scenes {

/// Sheets that each cover the screen, from the back to the front. `MovPlayer` shows those up to `top` by
/// what the player is doing.
struct HudLayers {
    /// Holds all up to `prompts`.
    ui::Element& play;
    /// What is pinned to things in the world.
    ui::Element& markers;
    /// The on-foot look stick, and the movement stick. They lie beside `play`, not in it.
    ui::Element& look;
    ui::Element& move;
    /// While a kite is flown.
    ui::Element& reel;
    /// The vehicle look stick, and the vehicles' buttons.
    ui::Element& vehicleLook;
    ui::Element& vehicle;
    /// On foot and with the kite.
    ui::Element& common;
    /// In every mode, while the player is in control.
    ui::Element& top;
    /// Buttons that appear at a place: mounting, the shop, the chest, somebody to talk to.
    ui::Element& prompts;
    /// The wheel, the shop, the wardrobe, the map, dialogues.
    ui::Element& panels;
    /// Titles, popups and the tutorial.
    ui::Element& notices;
    ui::Element& cinematic;
    ui::Element& pause;
    /// Adverts and the console.
    ui::Element& front;
};

/// A floating stick: the rules read its handle's position.
struct StickView {
    ui::Element& area;
    ui::Element& base;
    ui::Element& handle;
    ui::Image& baseImage;
    ui::Image& handleImage;
};

struct Sticks {
    StickView move, look, kiteLook, steering, vehicleLook;
};

/// The frame of the game's screen. The top right corner is a row of round buttons: pause, quick bar, map
/// and clothes. Money is at the top left, the sticks at the bottom left, and actions at the bottom right.
struct Hud {
    HudLayers layers;
    Sticks sticks;
    art::IconButton kite, clothes, map, zoom, quickBar, pause;
    /// Drops from the quick bar's button. Its upper half is for the sky, its lower for the languages.
    ui::Element& quickBarPanel;
    /// The wardrobe's sheet, which begins hidden.
    ui::Element& wardrobe;
    /// Tints over the view, for the zoom and for slow motion.
    Object& zoomOverlay;
    Object& slowMotionOverlay;
};

/// The colours of a stick's two images.
namespace stick {
constexpr Color Rest = withAlpha(color::White, 0.72f);
constexpr Color HeldBase = withAlpha(color::White, 0.85f);
constexpr Color HeldHandle = art::theme::Accent;
/// Held, with stick fade on.
constexpr Color FadedBase = withAlpha(color::White, 0.08f);
constexpr Color FadedHandle = withAlpha(color::White, 0.25f);
} // namespace stick

/// The sticks give their values to `input`.
Hud buildHud(const Workshop& workshop, PlayerInput& input);

} // namespace scenes
