/*
 * Keeps the type worn in each clothing category and changes looks through short delayed sequences.
 * A start takes the types from the stored preferences, or from the first-run values, and each
 * later change updates tipo_ at once while wearing and storing follow after waits. The sequences
 * read the chosen category and types when they resume, not when they are started, so a choice made
 * in between counts.
 */
#include "game/player/persona.h"

namespace game {
namespace {

/// Not 0 once the clothes have been stored.
constexpr IntKey Prima{"prima"};

struct Garment {
    Category category;
    /// Its range is that of the types.
    IntKey key;
};

constexpr Garment Garments[] = {
    {Category::Chapeu, {"chapeuTipo", 0, 0, 2}}, {Category::Oculos, {"oculosTipo", 0, 0, 1}},
    {Category::Camisa, {"camisaTipo", 1, 0, 4}}, {Category::Calca, {"calcaTipo", 0, 0, 2}},
    {Category::Solado, {"soladoTipo", 0, 0, 4}},
};

} // namespace

void Persona::start() {
    const bool firstRun = prefs.read(Prima) == 0;
    for (const auto& [category, key] : Garments) tipo_[category] = firstRun ? key.firstRun : prefs.read(key);
    // They are the clothes that the player was made in, but the body does not have their materials yet.
    if (firstRun) links_.wear(tipo_);
    run(firstRun ? PrimaSave() : RefleshIni());
}

void Persona::frame(float dt) {
    if (state.menu.pause) return;
    if (room_.wanted()) return room_.show(escolha_, dt);
    leaveRoom();
}

void Persona::onActiveChanged(bool active) {
    if (!active) leaveRoom();
}

void Persona::leaveRoom() {
    room_.leave();
    // Skin matches no row of the garment table, so change() alters no type until a garment is
    // chosen again.
    escolha_ = Category::Pele;
}

void Persona::change(int step) {
    // May be started before the types change, since it reads them only after its first wait.
    run(UpdateRoupas());
    for (const auto& [category, key] : Garments) {
        const int types = key.max + 1;
        // Adding the number of types keeps the remainder from going negative. With three types,
        // one step back from 0 gives (0 - 1 + 3) % 3 = 2, and one step on from 2 gives 0.
        if (category == escolha_) tipo_[category] = (tipo_[category] + step + types) % types;
    }
}

void Persona::dye(Category category, Color color) {
    // Only the material of the type now chosen is coloured; the category's other types keep
    // theirs.
    links_.materials[category].at(tipo_[category])->color = color;
}

void Persona::storeTypes() {
    for (const auto& [category, key] : Garments) prefs.write(key, tipo_[category]);
}

Sequence Persona::UpdateRoupas() {
    co_await wait(0.2f);
    links_.wear(tipo_);
    co_await wait(0.1f);
    storeTypes();
}

Sequence Persona::Colorindo() {
    co_await wait(0.2f);
    if (escolha_ >= FirstGarment) dye(escolha_, essaCor_);
}

Sequence Persona::PrimaSave() {
    co_await wait(0.2f);
    prefs.write(Prima, 1);
    co_await wait(0.1f);
    storeTypes();
}

Sequence Persona::RefleshIni() {
    co_await wait(0.2f);
    run(UpdateRoupas());
}

} // namespace game
