#pragma once

#include "drive/playthrough.h"

namespace drive {

/// Plays through the game, from the hardware screen to the wheel of the car.
class Tour : public Playthrough {
public:
    /// A game in which the kite meets a rival.
    static constexpr std::uint64_t Seed = 3;

    using Playthrough::Playthrough;

    /// Called at each thing that is worth a look, with its name.
    std::function<void(std::string_view)> atSight = [](std::string_view) {};

    void play(game::Language language);

private:
    void frontDoor(game::Language language);
    void areas();
    void flight();
    void duel();
    void shopping();
    void vehicles();

    void look(std::string_view open, std::string_view name, std::string_view close);
    void ride(const std::string& pedal, std::string_view name);
    /// Reels in until the player is on foot, one way or another.
    void comeDown();
};

} // namespace drive
