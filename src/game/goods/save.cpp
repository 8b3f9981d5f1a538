#include "game/goods/save.h"

#include "engine/physics/collider.h"
#include "game/state/keys.h"
#include "game/state/phrase.h"

namespace game {
namespace {

constexpr float SlotPace = 0.4f, StarterPace = 0.2f;
/// How long the notice stays up after a save, which itself is done at once.
constexpr float NoticeSeconds = 3.2f;
constexpr const char* SavePointTag = "Pipa";
constexpr Phrase Saving{"Salvando", "Saving", "Salvando"};

} // namespace

void Save::start() {
    run(Ini());
    run(NameLoad());
}

void Save::onTriggerEnter(const Collider& other) {
    if (other.tagged(SavePointTag)) SaveStart();
}

void Save::SaveStart() {
    if (!filling_) run(CheckSave());
}

void Save::X1reload() {
    if (shortInDuel() && !filling_) run(SeZero());
}

bool Save::shortInDuel() const {
    return state.pipa.x1 == DuelState::Running && state.invent.vagaQuant <= 1;
}

Sequence Save::Ini() {
    co_await wait(1);
    for (Component* component : mono_) component->disable();
}

Sequence Save::NameLoad() {
    for (int slot = 1; slot <= SlotCount; ++slot) {
        slots_.load(prefs, slot);
        co_await wait(SlotPace);
    }
    run(SeZero());
}

Sequence Save::SeZero() {
    constexpr int Starters = 3, FirstDraw = 17;
    if (state.invent.vagaQuant == 0 || shortInDuel()) {
        filling_ = true;
        std::array<std::optional<int>, Starters> filled;
        co_await wait(StarterPace);
        for (std::optional<int>& slot : filled) {
            slot = slots_.firstFree();
            links_.extra(links_.eu.pose());
            co_await wait(StarterPace);
        }
        const KiteCatalogue& kites = slots_.catalogue;
        const std::array draws{kites.tex.first(FirstDraw), kites.tex.subspan(FirstDraw), kites.raiTex};
        for (int starter = 0; starter < Starters; ++starter) {
            const std::optional<int> slot = filled.at(starter);
            if (slot && slots_.design(*slot) == links_.extraDesign)
                slots_.put(*slot, random.pick(draws.at(starter)));
            co_await wait(StarterPace);
        }
    }
    filling_ = false;
    SaveStart();
}

Sequence Save::CheckSave() {
    // All in one frame, so that the store commits the money and the eight slots together: a game that is
    // killed keeps all of them or none, and never only some of a first game's starter kites.
    prefs.write(key::Din, state.menu.din);
    for (int slot = 1; slot <= SlotCount; ++slot) slots_.store(prefs, slot);
    links_.saveTxt.set(Saving[state.gamePlay.ling]);
    links_.txt.show();
    ++notices_;
    co_await wait(NoticeSeconds);
    if (--notices_ == 0) links_.txt.hide();
}

} // namespace game
