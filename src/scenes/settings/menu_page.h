#pragma once

#include "art/ui/widgets.h"

namespace scenes {

using namespace engine;

/// A page of the title or of the pause: a panel with a heading, and a button that leads back.
struct MenuPage {
    ui::Element& element;
    ui::Element& panel;
    ui::Text& title;
    art::TextButton back;
};

/// It begins hidden.
MenuPage addMenuPage(const art::Widgets& widgets, ui::Element& parent, Vec2 size);

/// A question with two answers, over a veil.
struct Confirmation {
    ui::Element& element;
    ui::Text& title;
    art::TextButton cancel, confirm;
};

/// It begins hidden.
Confirmation addConfirmation(const art::Widgets& widgets, ui::Element& parent, art::Icon icon);

} // namespace scenes
