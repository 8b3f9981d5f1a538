#pragma once

#include "game/settings/settings_page.h"

namespace game {

/// The control settings: look sensitivity, stick fade and whether look sticks show.
class Controle : public SettingsPage {
public:
    struct Links {
        OptionTexts senTxt; ///< Sensitivity.
        OptionTexts fadTxt; ///< Stick fade.
        OptionTexts eyeTxt; ///< Look sticks.
    };

    Controle(Object& object, Game& game, Links links)
        : SettingsPage(object, game, "Controle", "defCtr"), links_(links), sticks_(state.uiVirtJoyLook) {}

    void frame(float dt) override;

    /// More sensitive, and less.
    void SensibMais() { stepSensitivity(1); }
    void SensibMenos() { stepSensitivity(-1); }
    /// Either arrow turns the stick fade over, so that neither of them is ever dead.
    void FadeMais() { sticks_.fadeMode = !sticks_.fadeMode; }
    void FadeMenos() { sticks_.fadeMode = !sticks_.fadeMode; }
    /// The same for the look sticks: shown while held, or never.
    void EyeMais() { sticks_.viewEye = !sticks_.viewEye; }
    void EyeMenos() { sticks_.viewEye = !sticks_.viewEye; }

private:
    void takeDefaults() override;
    void load() override;
    void stepSensitivity(float step);

    Links links_;
    UiVirtJoyLookState& sticks_;
};

} // namespace game
