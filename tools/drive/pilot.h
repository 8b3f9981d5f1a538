#pragma once

#include "drive/driver.h"

namespace drive {

/// A driver that knows its way round the game.
class Pilot : public Driver {
public:
    using Driver::Driver;

    /// Taps each operation, and waits after each.
    void taps(std::initializer_list<std::string_view> operations, float pause = 0.5f);
    void hold(const std::string& operation, float seconds);
    /// Runs frames until the condition holds; false if it does not within that many seconds.
    bool until(const std::function<bool()>& condition, float seconds);
    /// Whether that text is on the screen.
    bool shows(std::string_view text);

    /// From the hardware screen to the title page.
    void toTitle();
    /// From the hardware screen or the title page to the end of the opening.
    void toCity();
    /// From the city, through the pause page.
    void leaveForTitle();
    /// Puts the player at a place, or at an object, and lets the zones there react.
    void go(Vec3 position);
    void go(std::string_view name) { go(where(name)); }
    /// Walks by the stick, in a straight line, to within `reach` of a point; false if that takes too long.
    bool walkTo(Vec3 target, float seconds, float reach = 0.6f);
    /// Brings a vehicle to a place, steps up to it and gets on.
    void board(std::string_view vehicle, std::string_view mount, const Pose& place);
    /// Takes out the first kite and gives line up to about that length.
    void launch(float length);
};

} // namespace drive
