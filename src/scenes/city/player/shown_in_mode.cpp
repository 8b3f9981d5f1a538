/*
 * Ties an object's visibility to the player's mode through a small component that compares the two
 * late in each frame.
 */
#include "scenes/city/player/shown_in_mode.h"

namespace scenes {
namespace {

using game::PlayerMode;

class ShownInMode : public Component {
public:
    ShownInMode(Object& object, Object& target, const PlayerMode& current, PlayerMode mode, bool shownThen)
        : Component(object), target_(target), current_(current), mode_(mode), shownThen_(shownThen) {}

    // Comparing the two truths covers both uses: with `shownThen` false, the target is hidden in
    // the mode and shown in all others.
    void lateFrame(float) override { target_.setShown((current_ == mode_) == shownThen_); }

private:
    Object& target_;
    const PlayerMode& current_;
    PlayerMode mode_;
    bool shownThen_;
};

} // namespace

// The component sits on the clock, not on the target, so hiding the target does not hide the
// object that must show it again.
void showInMode(const City& city, Object& target, PlayerMode mode, bool shownThen) {
    city.clock.add<ShownInMode>(target, city.game.state.movPlayer.movAct, mode, shownThen);
}

} // namespace scenes
