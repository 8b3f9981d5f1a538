/*
 * Walks down a tree of interface elements and gives a tap sound to the buttons that lack one.
 */
#include "scenes/common/button_sounds.h"

#include <algorithm>

namespace scenes {

using namespace engine;

void soundButtons(ui::Element& element, const ui::Operation& sound) {
    // A button counts as having a sound when the name of one of its operations contains ".Bip".
    const auto isSound = [](const std::string& name) { return name.find(".Bip") != std::string::npos; };
    if (auto* button = element.object().find<ui::Button>();
        button && std::ranges::none_of(button->operations(), isSound))
        button->onTap(sound);
    for (const Object* child : element.object().children())
        if (auto* under = child->find<ui::Element>()) soundButtons(*under, sound);
}

} // namespace scenes
