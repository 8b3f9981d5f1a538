#pragma once

#include "engine/ui/controls.h"

#include <fmt/format.h>

// Macros, so that an operation's name cannot differ from the function that it calls.

/// `OP(eixo, vaiOn)` is the operation "Eixo.vaiOn".
#define OP(component, function)                                                                              \
    engine::ui::Operation {                                                                                  \
        (component).label() + "." #function, [&target = (component)] { target.function(); }                  \
    }

/// `OP_N(invent, Slot, 3)` is the operation "Invent.Slot03", which calls `invent.Slot(3)`.
#define OP_N(component, function, number)                                                                    \
    engine::ui::Operation {                                                                                  \
        fmt::format("{}." #function "{:02}", (component).label(), static_cast<int>(number)),                 \
            [&target = (component), argument = (number)] { target.function(argument); }                      \
    }
