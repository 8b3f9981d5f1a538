#pragma once

#include "engine/ui/controls.h"

namespace scenes {

/// The sounds of buttons, as `art::Sounds::buttons` numbers them.
namespace bip {
constexpr int Tap = 0, Confirm = 1, Back = 2, Toggle = 3, Open = 4;
}

/// Adds a sound to every button on or under an element that has none yet.
void soundButtons(engine::ui::Element& element, const engine::ui::Operation& sound);

} // namespace scenes
