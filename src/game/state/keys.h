#pragma once

#include "engine/store/preferences.h"

/// The stored keys that several components share. Any other key is declared beside its one user.
namespace game::key {

/// Far beyond what play can reach, and far below where sums would overflow.
constexpr int MostCounted = 100'000'000;

constexpr engine::FloatKey Din{"din", 0, 0, MostCounted};     ///< Money.
constexpr engine::IntKey Shield{"shield", 0, 0, MostCounted}; ///< Shield charges.
constexpr engine::IntKey HpSave{"hpSave", 0, 0, 340};         ///< Full strength of the owned line.
constexpr engine::IntKey Ling{"ling", 0, 0, 2};               ///< The language.

} // namespace game::key
