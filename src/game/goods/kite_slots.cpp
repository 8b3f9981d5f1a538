/*
 * Keeps inventory slots in step with the preferences. A kite is stored as its display text, so
 * load finds the design again by comparing that text with the catalogue, then hands it to put,
 * which changes picture, button and flag and recounts.
 */
#include "game/goods/kite_slots.h"

#include <fmt/format.h>

namespace game {
namespace {

/// The two keys of a slot: its design, and whether it is occupied.
class SlotKeys {
public:
    // Slot 3 gives the keys "ns03" and "vaga3": only the design key is padded to two digits.
    explicit SlotKeys(int slot) : ns_(fmt::format("ns{:02}", slot)), vaga_(fmt::format("vaga{}", slot)) {}

    TextKey design() const { return {ns_}; }
    IntKey flag() const { return {vaga_, 0, 0, 1}; }

private:
    std::string ns_, vaga_;
};

} // namespace

std::string KiteCatalogue::displayString(const Texture& design) {
    return design.name() + " (Kite)";
}

// Searches tex before raiTex and returns the first match, so two designs with one name would both
// load as the earlier one.
const TextureRef& KiteCatalogue::find(std::string_view text) const {
    for (const auto designs : {tex, raiTex})
        for (const TextureRef& design : designs)
            if (displayString(*design) == text) return design;
    return none;
}

void KiteSlots::put(int slot, TextureRef design) {
    // The comparison has to come before design is moved from on the next line.
    botao_[slot].usable = invent_.vaga(slot) = design != catalogue.none;
    slotRaw_[slot].texture = std::move(design);
    recount();
}

void KiteSlots::load(const Preferences& prefs, int slot) {
    const SlotKeys keys(slot);
    put(slot, prefs.read(keys.flag()) ? catalogue.find(prefs.read(keys.design())) : catalogue.none);
}

void KiteSlots::store(Preferences& prefs, int slot) const {
    const SlotKeys keys(slot);
    prefs.write(keys.design(), KiteCatalogue::displayString(*design(slot)));
    prefs.write(keys.flag(), occupied(slot) ? 1 : 0);
}

void KiteSlots::recount() {
    invent_.vagaQuant = static_cast<int>(std::ranges::count(invent_.vagas, true));
}

std::optional<int> KiteSlots::first(bool flag) const {
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (occupied(slot) == flag) return slot;
    return std::nullopt;
}

} // namespace game
