/*
 * Watches the console's field on each frame: the reset word raises a flag, and the answer closes
 * the panel.
 */
#include "game/console/menu_console.h"

#include "game/console/answer.h"

namespace game {

void MenuConsole::frame(float) {
    if (links_.consol.text() == LevelResetCommand) state.menu.levelReset = true;
    if (links_.consol.text() == ConsoleAnswer) DevOff();
}

void MenuConsole::ConsoleOn() {
    constexpr int PressesToReveal = 5;
    if (++consolHit_ >= PressesToReveal) links_.consoleButton.show();
}

void MenuConsole::DevOn() {
    setTimeScale(1);
    state.menu.pause = false;
    links_.devMod.show();
    links_.consol.open();
}

void MenuConsole::DevOff() {
    // An answer left in the field would close the console again as soon as it was reopened.
    links_.consol.setText("");
    links_.devMod.hide();
}

} // namespace game
