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
    /// Stick fade on, and off.
    void FadeMais() { sticks_.fadeMode = true; }
    void FadeMenos() { sticks_.fadeMode = false; }
    /// Look sticks shown while held, and never.
    void EyeMais() { sticks_.viewEye = true; }
    void EyeMenos() { sticks_.viewEye = false; }

private:
    void takeDefaults() override;
    void load() override;
    void stepSensitivity(float step);

    Links links_;
    UiVirtJoyLookState& sticks_;
};

} // namespace game
