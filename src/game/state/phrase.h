#pragma once

#include "game/state/codes.h"

#include <string_view>

namespace game {

/// A text in the game's three languages.
struct Phrase {
    std::string_view portuguese, english, spanish;

    constexpr std::string_view operator[](Language language) const {
        return language == Language::English ? english : language == Language::Spanish ? spanish : portuguese;
    }
};

} // namespace game
