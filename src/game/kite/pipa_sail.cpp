/*
 * Eases one bend weight toward a pulled or a resting value and sets the height of the bridle's
 * upper end from the slider of the model on show. With the editor hidden nothing bends and the
 * bridle gets its plain height.
 */
#include "game/kite/pipa_sail.h"

#include <algorithm>

namespace game {
namespace {

constexpr int FlexShape = 0;
constexpr float RestingFlex = 20;

constexpr float PlainBridle = 0.095f;
/// The diamond's, for each ten of its slider.
constexpr std::array DiamondBridles{0.10f, 0.10f, 0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.16f, 0.18f, 0.19f};

} // namespace

void PipaSail::fixedStep(float dt) {
    if (state.menu.pause) return;
    if (!links_.editor.shownSelf()) return tieBridle(PlainBridle);
    if (links_.pipa.object.shownSelf()) {
        flex(links_.pipa, 80, dt);
        // A slider at 47 gives index 4 and so 0.13; at 100 the index would be 10, which the clamp
        // brings back to the last entry.
        tieBridle(
            DiamondBridles[std::clamp<int>(static_cast<int>(sli.pipa / 10), 0, DiamondBridles.size() - 1)]);
    }
    if (links_.raia.object.shownSelf()) {
        flex(links_.raia, 88, dt);
        tieBridle(sli.raia < 32 ? PlainBridle : 0.01f);
    }
}

void PipaSail::flex(const Model& model, float pulled, float dt) {
    // Both models share this weight, so changing models goes on from the present bend.
    prSpeed_ = approach(prSpeed_, state.eixo.puxa ? pulled : RestingFlex, 4, dt);
    model.paper.setShapeWeight(FlexShape, prSpeed_);
    model.spars.setShapeWeight(FlexShape, prSpeed_);
}

void PipaSail::tieBridle(float height) {
    links_.cabreUp.setLocalPosition({0, height, 0.25f});
}

} // namespace game
