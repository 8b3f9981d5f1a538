/*
 * Lays out the two frames that the settings and other menus share, a page with a way back and a
 * question with two answers, and hands out references for the callers to fill and bind.
 */
#include "scenes/settings/menu_page.h"

namespace scenes {

using namespace ui::anchor;
using art::at;
using art::Icon;

// The back button hangs on the page and not on the panel, so whatever a caller does to all of the
// panel's buttons passes it by.
MenuPage addMenuPage(const art::Widgets& widgets, ui::Element& parent, Vec2 size) {
    ui::Element& page = parent.child("Page");
    page.hide();
    ui::Element& panel = widgets.panel(page, at({0, -2}, size));
    return {page, panel, widgets.ribbon(panel, 440),
            widgets.textButton(page, at(BottomLeft, {144, 52}, {248, 80}), Icon::Back)};
}

Confirmation addConfirmation(const art::Widgets& widgets, ui::Element& parent, Icon icon) {
    const art::Dialog dialog = widgets.dialog(parent, {720, 330});
    dialog.element.hide();
    // It is asked over another page, which must sink well back.
    dialog.element.object().find<ui::Image>()->color.a = 0.82f;
    widgets.icon(dialog.panel, at({0, 46}, Vec2(116)), icon, art::theme::Soft);
    return {dialog.element, dialog.title,
            widgets.textButton(dialog.panel, at(Bottom, {-170, 78}, {320, 92}), Icon::Close),
            widgets.textButton(dialog.panel, at(Bottom, {170, 78}, {320, 92}), Icon::Check, art::theme::Bad)};
}

} // namespace scenes
