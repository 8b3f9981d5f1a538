#include "game/goods/save.h"

#include "engine/physics/collider.h"
#include "game/state/keys.h"
#include "game/state/phrase.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float SlotPace = 0.4f, StarterPace = 0.2f;
constexpr const char* SavePointTag = "Pipa";
constexpr Phrase Saving{"Salvando", "Saving", "Salvando"};

/// The two keys of a slot: its design, and whether it is occupied.
class SlotKeys {
public:
    explicit SlotKeys(int slot) : ns_(fmt::format("ns{:02}", slot)), vaga_(fmt::format("vaga{}", slot)) {}

    TextKey design() const { return {ns_}; }
    IntKey flag() const { return {vaga_, 0, 0, 1}; }

private:
    std::string ns_, vaga_;
};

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
        const SlotKeys keys(slot);
        slots_.put(slot, prefs.read(keys.flag()) ? slots_.catalogue.find(prefs.read(keys.design()))
                                                 : slots_.catalogue.none);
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
    links_.txt.show();
    links_.saveTxt.set(Saving[state.gamePlay.ling]);
    prefs.write(key::Din, state.menu.din);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const SlotKeys keys(slot);
        prefs.write(keys.design(), KiteCatalogue::displayString(*slots_.design(slot)));
        prefs.write(keys.flag(), slots_.occupied(slot) ? 1 : 0);
        co_await wait(SlotPace);
    }
    links_.txt.hide();
}

} // namespace game
