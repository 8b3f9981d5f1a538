#pragma once

#include "engine/physics/collider.h"

namespace game {

/// What the world's surfaces are tagged with.
namespace tag {
constexpr const char* Chao = "Chao";         ///< Streets and earth.
constexpr const char* Concreto = "Concreto"; ///< Pavements, stairs and walkable slabs.
constexpr const char* Cenario = "Cenario";   ///< Walls, poles and trees.
constexpr const char* Finish = "Finish";     ///< The bodies of traffic cars.
constexpr const char* Madeira = "Madeira";   ///< Wood.
constexpr const char* Agua = "Agua";         ///< Water.
constexpr const char* Bot = "Bot";           ///< People.
} // namespace tag

/// Something to stand or ride on.
inline bool isGround(const engine::Collider& collider) {
    return collider.tagged(tag::Chao) || collider.tagged(tag::Concreto);
}

/// The ground, or anything built or growing on it.
inline bool isGroundOrScenery(const engine::Collider& collider) {
    return isGround(collider) || collider.tagged(tag::Cenario);
}

} // namespace game
