#include "art/sound/tunes.h"

#include "art/sound/sounds.h"

namespace art {

Tunes::Tunes(Library& library) {
    const Sounds& sounds = library.kit<Sounds>();
    title.fill(sounds.neighbourhood);
    areas.fill(sounds.neighbourhood);
    duels.fill(sounds.neighbourhood);
    victory = sounds.bonus;
    defeat = sounds.cutLost;
}

} // namespace art
