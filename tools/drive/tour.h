#pragma once

#include "drive/sparring.h"

namespace drive {

/// Plays through the game, from the hardware screen to a duel.
class Tour : public Sparring {
public:
    static constexpr std::uint64_t Seed = 3;

    using Sparring::Sparring;

    /// Called at each thing that is worth a look, with its name.
    std::function<void(std::string_view)> atSight = [](std::string_view) {};
    /// Else the settings stay those of a first run.
    bool bestGraphics = false;

    void play(game::Language language);

private:
    void frontDoor(game::Language language);
    void areas();
    void flight();
    /// Comes last, because it need not be played out.
    void duel();
    void shopping();
    void vehicles();

    void look(std::string_view open, std::string_view name, std::string_view close);
    void chooseBestGraphics();
    /// Has a rival with a worn line fly across the player's.
    void fight();
    void ride(const std::string& pedal, std::string_view name);
    /// Reels in until the player is on foot, one way or another.
    void comeDown();
};

} // namespace drive
