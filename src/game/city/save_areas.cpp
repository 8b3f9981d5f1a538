/*
 * Entering another area's trigger records the area, then shows its objects, moves the stall,
 * attendant, bicycle and pro rival there, and draws a new wind. The moves read the area from the
 * save state, so it has to be written first.
 */
#include "game/city/save_areas.h"

#include "game/city/zone_names.h"

namespace game {
namespace {

template <class T>
struct Range {
    T low, high;
};

/// The wind's heading in each area, in degrees.
constexpr Range<float> Winds[AreaCount]{{-45, 45}, {-45, -5}, {5, 45}, {-15, -5}};
/// The colours, counted from 1, that each of the pro rival's materials may take.
constexpr Range<int> ProColours[]{{1, 6}, {7, 11}, {8, 21}, {8, 21}};

} // namespace

void SaveAreas::onTriggerEnter(const Collider& other) {
    // Entering the current area again changes nothing, so the wind and the rival's colours last
    // until a real change.
    if (const int area = areaOf(other); area && area != state.save.playerArea) changeArea(area);
    if (other.named("TrigMovel") && state.pipa.x1 == DuelState::Closing) run(ProTroca());
}

void SaveAreas::BarracaTgt() {
    const int area = state.save.playerArea;
    links_.barraca.object.setShown(area > 1);
    if (area > 1) links_.barraca.object.setPose(links_.barraca.places[area]);
    links_.atendTgt.object.setPose(links_.atendTgt.places[area]);
}

void SaveAreas::changeArea(int area) {
    state.save.playerArea = state.save.arena = area;
    for (int k = 1; k <= AreaCount; ++k) links_.areaGo[k].setShown(k == area);
    run(ZeraArena());
    run(RespBike());
    run(ProTroca());
    BarracaTgt();
    state.menu.vento = random.real(Winds[area - 1].low, Winds[area - 1].high);
}

Sequence SaveAreas::ZeraArena() {
    // `arena` holds the new area for 0.4 s, then -1 for 0.2 s, and then rests at 0.
    co_await wait(0.4f);
    state.save.arena = -1;
    co_await wait(0.2f);
    state.save.arena = 0;
}

Sequence SaveAreas::RespBike() {
    co_await wait(0.1f);
    if (state.movPlayer.movAct != PlayerMode::Bike)
        links_.bkResp.object.setPose(links_.bkResp.places[state.save.playerArea]);
}

Sequence SaveAreas::ProTroca() {
    links_.proArea.object.setPosition(links_.proArea.places[state.save.playerArea].position);
    co_await wait(0.1f);
    // The ranges count from 1: a draw of 7 for hair takes `cor[6]`. Parts and ranges must keep the
    // same order.
    for (std::size_t part = 0; part < links_.skin.size(); ++part)
        links_.skin[part]->color =
            links_.cor.at(random.between(ProColours[part].low, ProColours[part].high) - 1);
}

} // namespace game
