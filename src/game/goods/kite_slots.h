#pragma once

#include "engine/base/refs.h"
#include "engine/ui/controls.h"
#include "game/state/game.h"

#include <span>

namespace game {

/// Every kite that can be owned. A kite is known by its design alone.
struct KiteCatalogue {
    TextureRef none;                    ///< "Xsimbol", which an empty slot shows.
    std::span<const TextureRef> tex;    ///< The diamond kites.
    std::span<const TextureRef> raiTex; ///< The kites of the second model.

    /// The text that stands for a design in the store.
    static std::string displayString(const Texture& design);
    /// `none` for a text that stands for no kite.
    const TextureRef& find(std::string_view displayString) const;
};

/// The inventory's slots, numbered from 1. A slot's picture is the only record of its kite, so all who
/// change one go through this, which keeps picture, button, flag and count in step.
class KiteSlots {
public:
    KiteSlots(InventState& invent, KiteCatalogue catalogue, Numbered<ui::Image, SlotCount> slotRaw,
              Numbered<ui::Button, SlotCount> botao)
        : catalogue(std::move(catalogue)), invent_(invent), slotRaw_(slotRaw), botao_(botao) {}

    KiteCatalogue catalogue;

    bool occupied(int slot) const { return invent_.vaga(slot); }
    bool full() const { return !firstFree(); }
    const TextureRef& design(int slot) const { return slotRaw_[slot].texture; }
    ui::Element& picture(int slot) const { return slotRaw_[slot].element(); }
    std::optional<int> firstFree() const { return first(false); }
    std::optional<int> firstOccupied() const { return first(true); }

    void put(int slot, TextureRef design);
    void clear(int slot) { put(slot, catalogue.none); }
    void recount();

    /// Takes the slot's kite from the store, and gives it to the store: its design, and whether it is
    /// there.
    void load(const Preferences& prefs, int slot);
    void store(Preferences& prefs, int slot) const;

private:
    std::optional<int> first(bool flag) const;

    InventState& invent_;
    Numbered<ui::Image, SlotCount> slotRaw_;
    Numbered<ui::Button, SlotCount> botao_;
};

} // namespace game
