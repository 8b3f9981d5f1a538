/*
 * Paints a row of three stars for each grade, the first `lit` in the grade's colour and the rest
 * in a dull blue.
 */
#include "art/ui/grades.h"

#include "art/common/painter.h"
#include "art/ui/theme.h"

#include <fmt/format.h>

namespace art {
namespace {

TextureRef stars(Library& library, int lit, Color color) {
    // The name holds only `lit`, so each count must keep to a single colour.
    return library.texture(fmt::format("ui/grade {}", lit), [=] {
        Painter p(IVec2(Grades::Size * 2.0f), Grades::Size);
        for (int star = 0; star < 3; ++star)
            p.star({26 + 49 * star, 29}, 5, 22, 11)
                .fillOutlined(star < lit ? color : rgb(0x41598F), theme::Ink, 3);
        return p.finish();
    });
}

} // namespace

Grades::Grades(Library& library)
    : low(stars(library, 1, theme::Bad)), middle(stars(library, 2, theme::Accent)),
      high(stars(library, 3, theme::Good)) {}

} // namespace art
