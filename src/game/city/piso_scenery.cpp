/*
 * Shows or hides scenery by the name of the trigger crossed. Entry and exit share `cross`, which
 * differs only in its flag, while the transition objects change on entry alone and keep their
 * state until another area is entered.
 */
#include "game/city/piso_scenery.h"

#include "game/city/zone_names.h"

namespace game {
namespace {

/// For each area, which of the four transition objects it shows.
constexpr bool Transitions[AreaCount][AreaCount]{
    {true, true, true, true},
    {true, true, true, false},
    {true, true, false, true},
    {true, false, true, false},
};

} // namespace

void PisoScenery::start() {
    for (Object& decoration : links_.exDeco) decoration.hide();
    for (const int zone : {1, 2}) swap(zone, false);
    for (Object& entrance : links_.zonaEntrada) entrance.hide();
}

void PisoScenery::onTriggerEnter(const Collider& other) {
    cross(other, true);
    // Area 2 reads the second row, so objects 1 to 3 show and the fourth is hidden.
    if (const int area = areaOf(other))
        for (int k = 1; k <= AreaCount; ++k) links_.transi[k].setShown(Transitions[area - 1][k - 1]);
}

void PisoScenery::cross(const Collider& zone, bool inside) {
    if (zone.named("TrigAtend")) {
        for (Component& animator : links_.atendAnim) animator.setEnabled(inside);
        links_.hairFx.setEnabled(inside && state.grafico.efe);
    }
    if (zone.named("LjDecoTrig"))
        for (Object& decoration : links_.exDeco) decoration.setShown(inside);
    // `numberIn` checks the whole length of the name, so "ZTe01" cannot pass for a "ZT" zone.
    if (const int number = numberIn(zone, "ZT", 2)) swap(number, inside);
    if (const int number = numberIn(zone, "ZTe", 2)) links_.zonaEntrada[number].setShown(inside);
}

void PisoScenery::swap(int zone, bool inside) {
    links_.zonaTroca.at(zone - 1).outside.setShown(!inside);
    links_.zonaTroca.at(zone - 1).inside.setShown(inside);
}

} // namespace game
