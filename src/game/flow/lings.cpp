/*
 * Fills the pause labels from a table of phrases, in two passes a moment apart.
 */
#include "game/flow/lings.h"

namespace game {
namespace {

// Rows are looked up by Word, so they must keep the order of that enum; a new word needs its row
// at the same place.
constexpr EnumArray<Lings::Word, Phrase> Words{{{
    {"Voltar ao game", "Return to game", "Volver al juego"},
    {"Opções", "Options", "Opciones"},
    {"Sair / tela inicial", "Exit / home menu", "Salir / menú de inicio"},
    {"Sair para tela inicial", "Exit to home menu", "Salir al menú de inicio"},
    {"Cancelar", "Cancel", "Cancelar"},
    {"Dificuldade", "Difficulty", "Dificultad"},
    {"Nível", "Level", "Nivel"},
    {"Xp", "Xp", "Xp"},
    {"Dinheiro", "Money", "Dinero"},
    {"Vitórias", "Wins", "Gana"},
    {"Derrotas", "Loss", "Derrotas"},
    {"Voltar", "Return", "Regresar"},
    {"GamePlay", "GamePlay", "Opciones de juego"},
    {"Controles", "Controls", "Control de juego"},
    {"Áudio", "Audio", "Audio"},
    {"Gráficos", "Graphics", "Gráficos"},
}}};

} // namespace

Sequence Lings::RefleshLing() {
    translate(links_.idi, Words);
    co_await wait(0.2f);
    // The language is read anew here, so a change during the wait reaches the labels too.
    translate(links_.idi, Words);
}

} // namespace game
