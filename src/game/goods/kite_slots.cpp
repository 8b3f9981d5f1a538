#include "game/goods/kite_slots.h"

namespace game {

std::string KiteCatalogue::displayString(const Texture& design) {
    return design.name() + " (Kite)";
}

const TextureRef& KiteCatalogue::find(std::string_view text) const {
    for (const auto designs : {tex, raiTex})
        for (const TextureRef& design : designs)
            if (displayString(*design) == text) return design;
    return none;
}

void KiteSlots::put(int slot, TextureRef design) {
    botao_[slot].usable = invent_.vaga(slot) = design != catalogue.none;
    slotRaw_[slot].texture = std::move(design);
    recount();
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
