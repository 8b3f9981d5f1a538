#pragma once

#include "drive/pilot.h"
#include "engine/math/random.h"

namespace drive {

/// The monkey got the game into a state that no player should meet.
struct Breakage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Presses whatever is on screen with several fingers, and now and then drops the player somewhere else.
class Monkey {
public:
    Monkey(Pilot& pilot, std::uint64_t seed) : pilot_(pilot), random_(seed) {}

    /// Whether it leaves the graphics settings as they are.
    bool keepsGraphics = false;

    /// Plays that long, checking the world all the while. Throws `Breakage`.
    void play(float seconds);
    /// Does what a player would to get back on foot with free controls. Throws `Breakage` if it cannot.
    void getBackOnFoot();

    /// Seconds played in each situation, such as "area 2" or "duel": the proof that it got about.
    const std::map<std::string, float>& visits() const { return visits_; }

private:
    static constexpr int FingerCount = 3;

    void act();
    void useFinger(int finger);
    void useKey();
    void wander();
    void letGo();
    void checkWorld();
    void noteVisit(float seconds);
    bool onFootAndFree();
    void tryWayOut();

    Pilot& pilot_;
    Random random_;
    std::map<std::string, float> visits_;
    std::array<std::optional<Vec2>, FingerCount> fingers_;
};

} // namespace drive
