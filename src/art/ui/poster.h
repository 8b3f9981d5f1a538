#pragma once

#include "art/ui/widgets.h"

namespace art {

/// A painted afternoon over the neighbourhood, for screens that have no 3D view behind them.
class Poster {
public:
    explicit Poster(Library& library);

    /// Fills an element of any shape, without stretching what is in the picture.
    ui::Element& add(ui::Element& parent, const ui::Layout& layout = ui::Fill) const;

private:
    const Widgets& widgets_;
    TextureRef sky_, cloud_, skyline_, kite_;
};

} // namespace art
