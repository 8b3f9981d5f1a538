#pragma once

#include "art/kites/kite_model.h"
#include "art/kites/tackle.h"
#include "game/kite/col_point.h"
#include "game/kite/eixo.h"
#include "game/kite/linha.h"
#include "game/kite/pipa.h"
#include "game/kite/pipa_sail.h"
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
    const Polyline& playerLine;
    /// Where the lines of a tangle meet, and its knot on the player's line.
    Object& meeting;
    Object& knot;
    /// What loose kites drift toward, far under the flying ground.
    Object& sink;
};

/// The player's rig, with its camera and its controls.
struct PlayerKite {
    /// The buttons that the tutorial points at.
    struct Controls {
        ui::Element &give, &reelIn, &pull, &spin, &walk;
    };

    game::Eixo& reel;
    game::Linha& line;
    game::Pipa& body;
    game::Rabi& tail;
    game::ColPoint& contactSensor;

    /// "MyFullDock": never hidden, since it carries `body`.
    Object& assembly;
    /// All that is seen of the kite. Hiding it puts the kite away; `Pipa.Retoma` shows it.
    Object& kite;
    Animator& animator;
    /// The model that wears `design`, in that design's outline.
    MeshRenderer& model;
    MaterialRef design;
    /// Holds the editor's models. It begins hidden, and is shown in place of `model`.
    Object& editor;
    art::ShapeableKites shapeable;
    /// The editor keeps these at the values of the sliders that move the bridle.
    game::PipaSail::Sliders& bridleSliders;
    /// "MeuClone".
    KiteCopy landed;
    MaterialRef ribbon; ///< Of the tail.
    art::Reel handReel;

    ui::Text& strengthText;
    ui::Text& shieldText;
    const ui::Text& winsText;
    const ui::Text& lossesText;
    /// The line's panel in the top left corner, which the rivals' markers keep clear of.
    const ui::Element& linePanel;
    /// Goes to the next camera view.
    ui::Button& viewButton;
    Controls controls;
    /// What the kite camera films under a control lock in a duel.
    Object& duelFocus;
    Sky sky;
};

PlayerKite buildPlayerKite(const City& city);

} // namespace scenes
