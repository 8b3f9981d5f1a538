#pragma once

#include "game/kite/col_point.h"
#include "game/kite/eixo.h"
#include "game/kite/linha.h"
#include "game/kite/pipa.h"
#include "game/kite/rabi.h"
#include "scenes/city/city.h"

namespace scenes {

/// A kite that the inventory collects, and the material that carries its design.
struct KiteCopy {
    Object& object;
    MaterialRef design;
};

/// The pivot at a flyer's hand, and the kite point on it.
struct Axis {
    /// Follows the hand in position only.
    Object& mount;
    Object& pivot;
    Object& point;
};

/// What the rigs share with the player's kite.
struct Sky {
    /// Made beforehand, since a tangle turns them. Rig n has `axes[n - 1]`.
    std::vector<Axis> axes;
    game::LinePoints playerLine;
    /// Where the lines of a tangle meet, and its knot on the player's line.
    Object& meeting;
    Object& knot;
    /// What loose kites drift toward, far under the flying ground.
    Object& sink;
};

/// The player's rig, with its camera and its controls.
struct PlayerKite {
    game::Eixo& reel;
    game::Linha& line;
    game::Pipa& body;
    game::Rabi& tail;
    game::ColPoint& contactSensor;

    /// "MyFullDock": never hidden, since it carries `body`.
    Object& assembly;
    /// All that is seen of the kite. Hiding it puts the kite away; `Pipa.Retoma` shows it.
    Object& kite;
    /// Flutters and grows with height; kite models hang on it.
    Object& sails;
    Animator& animator;
    /// The model that wears `design`, in that design's outline.
    Object& model;
    MaterialRef design;
    /// The upper end of the bridle.
    Object& bridleTop;
    /// "MeuClone".
    KiteCopy landed;
    /// The tail's ribbon, and the line that is wound on the reel.
    MaterialRef ribbon, woundLine;

    ui::Text& strengthText;
    ui::Text& shieldText;
    /// Goes to the next camera view; `MovPlayer.mudaCam` is still to be bound to it.
    ui::Button& viewButton;
    /// What the kite camera films under a control lock in a duel.
    Object& duelFocus;
    Sky sky;
};

/// `slowMotionOverlay` is the tint that stands in for the post effect.
PlayerKite buildPlayerKite(const City& city, Object& slowMotionOverlay);

} // namespace scenes
