/*
 * Builds a row of flag buttons over a marker disc, and leaves their taps to bind, which is called
 * once the language chooser exists.
 */
#include "scenes/common/language_bar.h"

#include "art/ui/flags.h"
#include "art/ui/widgets.h"
#include "scenes/common/operations.h"

namespace scenes {

LanguageBar buildLanguageBar(const Workshop& workshop, ui::Element& parent, Vec2 anchor, Vec2 position) {
    constexpr float Pitch = 90;
    const auto& widgets = workshop.kit<art::Widgets>();
    ui::Element& bar = parent.child("Languages", art::at(anchor, position, LanguageBar::Size));
    ui::Image& marker = widgets.picture(bar, art::at({}, Vec2(88)), widgets.sprites.disc, art::theme::Accent);
    const auto flags = Refs<ui::Element, game::LanguageCount>::from([&](int language) -> ui::Element& {
        // Languages 0, 1 and 2 give x of -90, 0 and 90, which keeps the row centred on the bar.
        ui::Element& flag = bar.child("Flag", art::at({Pitch * float(language - 1), 0}, Vec2(84)));
        widgets.picture(flag, art::inset(5, 5), workshop.kit<art::Flags>().languages.at(language));
        return flag;
    });
    return {bar, {flags, marker.element()}, decltype(LanguageBar::buttons)::from([&](int language) -> auto& {
                return flags[language].add<ui::Button>();
            })};
}

void LanguageBar::bind(game::LanguageChooser& chooser) const {
    // Button n lies on flag n, so this order has to match that of the Flags kit.
    buttons[0].onTap(OP(chooser, Portugues));
    buttons[1].onTap(OP(chooser, Ingles));
    buttons[2].onTap(OP(chooser, Espanhol));
}

} // namespace scenes
