#pragma once

#include "engine/base/refs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/state/behaviour.h"

#include <span>

namespace game {

/// The kite editor: twelve sliders reshape two models, and packs of patterns cover them.
class Editpip : public Behaviour {
public:
    static constexpr int SliderCount = 12, PipaSliders = 7;
    static constexpr int PackSize = 12;

    /// The stored name of slider 1..12.
    static std::string_view keyOf(int slider);

    struct Model {
        Object& prGo;     ///< The kite.
        Object& grupoSli; ///< Its sliders.
        ui::Image& tab;   ///< Enabled while the model is chosen.
        MeshRenderer& sail;
        MeshRenderer& spars;
        float& bridle; ///< Follows the slider that moves the bridle.
    };

    struct Page {
        Object& edit;   ///< Its contents.
        ui::Image& tab; ///< Enabled while the page is chosen.
    };

    struct Patterns {
        Numbered<ui::Image, PackSize> slotRaw; ///< The cells.
        std::span<const TextureRef> tex;       ///< All the packs, one after another.
        ui::Text& packLabel;
        MaterialRef matPip; ///< The sails' paper.
        MaterialRef matBic; ///< The nose's.
    };

    struct Links {
        Numbered<ui::Slider, SliderCount> sli;
        Model pipa;              ///< The diamond.
        Model raia;              ///< The second model.
        MeshRenderer& ePipaSkin; ///< The diamond's nose.
        Page shapePage, patternPage;
        Patterns patterns;
        Object& camEdit; ///< The camera, in a frame whose y points at the kite.
    };

    Editpip(Object& object, Game& game, Links links)
        : Behaviour(object, game, "Editpip"), links_(std::move(links)) {}

    void start() override;
    void lateFrame(float dt) override;

    /// Changes to the other model.
    void PipaRaia() { pipRaia_ = !pipRaia_; }
    /// Changes to the other page.
    void TrocaEdit() { editMode_ = !editMode_; }
    /// The previous pack of patterns.
    void EstSobe() { showPack(packTex_ - 1); }
    /// The next pack.
    void EstDesce() { showPack(packTex_ + 1); }
    /// Covers the kite with the pattern in cell 1..12.
    void Est(int cell);

private:
    void showPack(int pack);
    void reshape(const Model& model, int slider);

    Links links_;
    bool pipRaia_ = false;  ///< The second model is the one shown.
    bool editMode_ = false; ///< The pattern page is the one shown.
    int packTex_ = 0;       ///< The pack in the cells.
};

} // namespace game
