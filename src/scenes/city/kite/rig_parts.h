#pragma once

#include "game/kite/cut_line.h"
#include "scenes/city/kite/player_kite.h"

/// The pieces that the player's rig and the computer's are both put together from.
namespace scenes {

namespace filter {
constexpr ContactFilter Line{layer::Line, layer::World | layer::Line};
constexpr ContactFilter PlayerLine{layer::Line, Line.meets | layer::Catch};
constexpr ContactFilter Kite{layer::Kite, layer::World | layer::PlayerSensor};
constexpr ContactFilter LandedKite{layer::PickUp, layer::World | layer::PlayerSensor};
constexpr ContactFilter CaughtKite{layer::PickUp, layer::PlayerSensor};
constexpr ContactFilter Tail{layer::Tail, layer::LineTip};
constexpr ContactFilter LineTip{layer::LineTip, layer::Tail};
constexpr ContactFilter Catch{layer::Catch, layer::Line};
} // namespace filter

Axis addAxis(Scene& scene, const std::string& name);

/// A kite model that grows with its height.
struct Sails {
    Object& object;
    MeshRenderer& model;
    MaterialRef design;
};

Sails addSails(const Workshop& workshop, Object& parent);

/// A kite on the end of a flight axis.
struct Assembly {
    Object& object;
    Object& kite;
    Sails sails;
    Animator& animator;
    Object& bridleTop;
    Object& bridleFoot;
    Object& tailRoot;
    game::KiteBody::LandedCopy copy;

    game::KiteBody::Parts parts(const Axis& axis, const Object& sink) const {
        return {.eixoDock = axis.point, .kite = kite, .mat = sails.design, .cai = sink, .copy = copy};
    }
};

Assembly addAssembly(const Workshop& workshop, const Axis& axis, std::string name, std::string copyName);

/// Puts a reel in a flyer's hands, and has the axis follow the hand that holds the line.
game::ReelHands::Links addHands(const art::Person& flyer, const art::Reel& reel, const Axis& axis,
                                Animator& kite);

struct LineKind {
    /// Of the collider, and the label of the cut line's component.
    std::string tag, cutLabel;
    ContactFilter contacts;
    bool& cutLin;
    Color color;
    /// What a cut line fades toward, and is left as.
    Color faded, afterCut;
    float minPixels;
};

struct Line {
    /// Carries the collider; the rule that judges the line goes here.
    Object& object;
    ChainCollider& collider;
    game::LineShape::Links shape;
    MaterialRef material;
};

/// A line from `hand` to the kite, with the two pieces that it falls into.
Line addLine(const City& city, const LineKind& kind, const Axis& axis, const Object& hand,
             const Assembly& assembly, const Object& sink);

/// A ribbon of `links` behind `root`, which is drawn from `parent` and sized like `sails`.
game::LinkChain::Links addTail(Object& parent, Object& root, int links, const Object& sails,
                               MaterialRef ribbon);

/// Sets off both.
Spawner together(Spawner one, Spawner other);

} // namespace scenes
