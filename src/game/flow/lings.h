#pragma once

#include "game/flow/language_chooser.h"

namespace game {

/// The words of the city's pause pages, and its language buttons.
class Lings : public LanguageChooser {
public:
    enum class Word {
        Resume,
        Options,
        Exit,
        ConfirmExit,
        Cancel,
        Difficulty,
        Level,
        Xp,
        Money,
        Wins,
        Losses,
        Return,
        Gameplay,
        Controls,
        Audio,
        Graphics,
        Count
    };

    struct Links {
        std::vector<Label<Word>> idi; ///< The labels.
    };

    Lings(Object& object, Game& game, Links links)
        : LanguageChooser(object, game, "Lings"), links_(std::move(links)) {}

    void start() override { CheckLing(); }

    /// Writes the labels in the current language.
    void CheckLing() { run(RefleshLing()); }

private:
    /// Writes them again a little later, when the settings have surely loaded.
    Sequence RefleshLing();

    Links links_;
};

} // namespace game
