#pragma once

#include "engine/render/material.h"
#include "game/state/behaviour.h"

namespace game {

/// Gives the scene's materials as much relief and shine as the graphics settings ask for.
class OptGrupo : public Behaviour {
public:
    struct Links {
        /// The ground, which covers so much of the picture that it shines only at the highest level.
        std::vector<MaterialRef> terreno;
        /// Smaller surfaces, which shine from the middle level on.
        std::vector<MaterialRef> mat;
    };

    OptGrupo(Object& object, Game& game, Links links)
        : Behaviour(object, game, "OptGrupo"), links_(std::move(links)) {}

    void frame(float) override {
        const auto level = static_cast<SurfaceDetail>(state.grafico.nmap);
        for (const MaterialRef& ground : links_.terreno) ground->detail = level;
        for (const MaterialRef& other : links_.mat)
            other->detail = level == SurfaceDetail::Plain ? level : SurfaceDetail::BumpedAndGlossy;
    }

private:
    Links links_;
};

} // namespace game
