/*
 * Turns the page's values into game state, texts and visible pedestrian groups. Difficulty and
 * markers live in the shared state and the pedestrian level in `peds_`; load() or takeDefaults()
 * fills them, the buttons change them, and frame() applies, shows and stores them. Difficulty is
 * kept and stored as a number of die faces, and becomes a row of the table only through rankOf().
 */
#include "game/settings/game_play.h"

#include "game/state/keys.h"

namespace game {
namespace {

constexpr IntKey Dif{"dif", 3};
constexpr IntKey Hud{"hud", 1};
constexpr IntKey Peds{"peds", 2, 0, 4};

struct Difficulty {
    /// The faces on the rivals' decision dice.
    int dice;
    Phrase name;
};
// Ascending, and the first three rows must stay 2, 3 and 4 faces, because rankOf() works out the
// row by subtraction.
constexpr Difficulty Difficulties[]{{2, {"Fácil", "Easy", "Fácil"}},
                                    {3, {"Normal", "Normal", "Normal"}},
                                    {4, {"Difícil", "Hard", "Difícil"}},
                                    {6, {"Extremo", "Extreme", "Extremo"}}};
constexpr int Hardest = std::size(Difficulties) - 1;

constexpr Phrase DifficultyLabel{"Dificuldade", "Difficulty", "Dificultad"};
constexpr Phrase MarkersLabel{"Indicador de pipa no combate", "Kite indicator in combat",
                              "Indicador de volantines en combate"};
constexpr Phrase VehiclesLabel{"Quantidade de veículos", "Number of vehicles", "Número de vehículos"};
constexpr Phrase CatchersLabel{"Quantidade de xepeiros", "Number of kite catcher",
                               "Número de recolector de volantines"};
constexpr Phrase PedestriansLabel{"Quantidade de pedestres", "Number of pedestrians", "Número de peatones"};
constexpr Phrase OffOn[]{{"Desligado", "Off", "Desactivado"}, {"Ligado", "On", "Activado"}};
constexpr std::string_view Quarters[]{"0 %", "25 %", "50 %", "75 %", "100 %"};

/// The row of `Difficulties` that any number of faces counts as.
int rankOf(int dice) {
    // Faces 2, 3 and 4 give rows 0, 1 and 2; 5 and above give row 3, and anything below 2 gives
    // row 0.
    return std::clamp(dice, 2, 2 + Hardest) - 2;
}

} // namespace

void GamePlay::takeDefaults() {
    // The language stays as the first screen left it: Portuguese, unless a flag was tapped there.
    state.gamePlay.hud = true;
    state.menu.dif = Dif.firstRun;
    peds_ = Peds.firstRun;
}

void GamePlay::load() {
    state.gamePlay = {.ling = static_cast<Language>(prefs.read(key::Ling)), .hud = prefs.read(Hud) != 0};
    state.menu.dif = prefs.read(Dif);
    peds_ = prefs.read(Peds);
}

void GamePlay::frame(float) {
    const Language ling = language();
    const Difficulty& difficulty = Difficulties[rankOf(state.menu.dif)];
    links_.difTxt.show(DifficultyLabel[ling], difficulty.name[ling]);
    links_.hudTxt.show(MarkersLabel[ling], OffOn[state.gamePlay.hud][ling]);
    links_.pedTxt.show(PedestriansLabel[ling], Quarters[peds_]);
    links_.carTxt.set(VehiclesLabel[ling]);
    links_.xepTxt.set(CatchersLabel[ling]);
    applyPedestrians();

    prefs.write(key::Ling, static_cast<int>(ling));
    // Stores the row's own number of faces, so a 5 in the state is stored as 6.
    prefs.write(Dif, difficulty.dice);
    prefs.write(Hud, state.gamePlay.hud);
    prefs.write(Peds, peds_);
}

void GamePlay::applyPedestrians() {
    // Multiplies before it divides, to keep whole numbers: of 8 groups, level 0 shows none, level
    // 1 shows 4, and levels 2 to 4 show all 8. With 5 groups, level 1 shows 2.
    const std::size_t shown = links_.pedGo.size() * std::min(peds_, 2) / 2;
    for (std::size_t group = 0; group < links_.pedGo.size(); ++group)
        links_.pedGo[group].get().setShown(group < shown);
}

void GamePlay::DifMais() {
    // Goes by way of the table, since the faces are not evenly spaced: the step up from 4 leads to
    // 6. At the last row nothing changes.
    if (const int rank = rankOf(state.menu.dif); rank < Hardest) state.menu.dif = Difficulties[rank + 1].dice;
}

void GamePlay::DifMenos() {
    if (const int rank = rankOf(state.menu.dif); rank > 0) state.menu.dif = Difficulties[rank - 1].dice;
}

void GamePlay::PedMais() {
    peds_ = std::min(peds_ + 1, Peds.max);
}

void GamePlay::PedMenos() {
    peds_ = std::max(peds_ - 1, Peds.min);
}

} // namespace game
