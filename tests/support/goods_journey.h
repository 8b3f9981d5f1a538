#pragma once

#include "engine/render/mesh_renderer.h"
#include "support/journey.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

/// A journey that knows about the inventory. It begins on the hardware screen.
struct GoodsJourney : Journey {
    using Kites = std::vector<std::string>;

    explicit GoodsJourney(const std::filesystem::path& store = {})
        : Journey({.store = store, .framesPerSecond = 25}) {}

    /// Has the store hold those designs from the first slot on, as an earlier game would have left them.
    void own(const Kites& kites) {
        int slot = 0;
        for (const std::string& kite : kites) {
            set(fmt::format("pref.ns{:02}", ++slot), kite + " (Kite)");
            set(fmt::format("pref.vaga{}", slot), 1);
        }
    }

    /// The design in each slot that the store has as occupied, with "-" for a gap.
    Kites stored() {
        Kites kites;
        for (int slot = 1; slot <= game::SlotCount; ++slot) {
            const bool occupied = get(fmt::format("pref.vaga{}", slot)) == 1;
            kites.push_back(occupied ? get(fmt::format("pref.ns{:02}", slot)).get<std::string>().substr(0, 5)
                                     : "-");
        }
        while (!kites.empty() && kites.back() == "-") kites.pop_back();
        return kites;
    }

    void awaitSave() { wait(3.4f); }

    /// The first mesh that is being drawn under an object.
    static const engine::MeshRenderer* drawnUnder(const engine::Object& parent) {
        if (const auto* renderer = parent.find<engine::MeshRenderer>(); renderer && renderer->active())
            return renderer;
        for (const engine::Object* child : parent.children())
            if (const auto* renderer = drawnUnder(*child)) return renderer;
        return nullptr;
    }

    /// The name of the paper on the player's kite; empty while no kite is to be seen.
    std::string paper() {
        const auto* sail = drawnUnder(object("MyFullDock"));
        return sail ? sail->material->texture->name() : "";
    }
};
