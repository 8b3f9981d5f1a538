#pragma once

#include "art/ui/widgets.h"
#include "game/settings/settings_page.h"

/// What the rows of all settings pages have in common.
namespace scenes::settings {

using namespace engine;

/// Where a page's list lies on its panel.
constexpr ui::Layout Content = art::at({0, -12}, {900, 440});
constexpr float RowPitch = 100, RowHeight = 88;

constexpr ui::Layout row(int index) {
    return {.anchor = ui::anchor::Top,
            .position{0, -RowPitch * (float(index) + 0.5f)},
            .size{0, RowHeight},
            .stretch{1, 0}};
}

template <class Row>
game::OptionTexts textsOf(const Row& row) {
    return {row.caption, row.value};
}

inline void bind(const art::StepperRow& row, ui::Operation previous, ui::Operation next) {
    row.previous.onTap(std::move(previous));
    row.next.onTap(std::move(next));
}

} // namespace scenes::settings
