#pragma once

#include "engine/base/refs.h"
#include "engine/render/material.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

#include <span>

namespace game {

/// The outfit panel round the wheel: its four tabs, and the length and colour of the tail.
class RabiPanel : public Behaviour {
public:
    enum Page { KitePage, TailPage, EditorPage, LinePage, PageCount };
    static constexpr int ShortestTail = 6, LongestTail = 18;

    struct Tail {
        MaterialRef fita;           ///< The ribbon.
        std::span<const Color> cor; ///< Its colours, from 1.
        /// Both are filled by the tail's length.
        ui::Image& gauge;
        ui::Image& preview;
        ui::Text& raiaStats; ///< Whether the second model has a tail.
    };

    struct Links {
        Refs<ui::Element, PageCount> packLj; ///< The pages.
        Refs<ui::Image, PageCount> setOpt;   ///< The highlights of their tabs.
        Tail tail;
        Component& camera;  ///< Enabled while the panel is open.
        Component& pipAnim; ///< Makes the kite flutter.
        Component& pipaOri; ///< Draws the kite that came out of a slot.
        Object& editor;     ///< The editor with its own kites.
    };

    RabiPanel(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Rabi"), links_(std::move(links)) {}

    void start() override;
    void fixedStep(float dt) override;

    /// Opens on the first tab, with the tail gathered up.
    void RabiRepo();
    // The tabs: kite, tail, editor and line.
    void PipaInv();
    void RabiInv() { turnTo(TailPage); }
    void CriaInv();
    void LinInv() { turnTo(LinePage); }
    /// The panel closes; whichever kite it showed stays.
    void SoltarFechar() { turnTo(KitePage); }
    /// Lengthens the tail to that many links or, if it has them, shortens it to two fewer.
    void Sess(int links);
    /// Gives the ribbon colour 1..12.
    void Cor(int colour) { links_.tail.fita->color = links_.tail.cor[colour]; }
    /// Gives the second model a tail, or takes it off.
    void RaiaRabi();

private:
    void turnTo(Page page);
    void showEditor(bool shown);
    void showTailOption();

    Links links_;
};

} // namespace game
