/*
 * Keeps look sensitivity, stick fade and look-stick visibility in the shared look state, which the
 * buttons change directly. load() or takeDefaults() fills that state; frame() then shows it in the
 * current language and writes it to the preferences.
 */
#include "game/settings/controle.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float LeastSensitivity = 28, MostSensitivity = 42;
/// A stored sensitivity above the scale holds until it is changed, but only as far as a camera can bear.
constexpr float MostBearable = 100;

constexpr FloatKey SensiV{"sensiV", 35};
constexpr IntKey Eye{"eye", 0, 0, 1};

// Built for each game, since the first-run value depends on how it runs: the fade starts on in a
// development run and off otherwise.
constexpr IntKey fadeJoy(const Game& game) {
    return {"fadeJoy", game.developmentRun, 0, 1};
}

constexpr Phrase SensitivityLabel{"Sensibilidade da visão", "Vision sensitivity",
                                  "Sensibilidad de la visión"};
constexpr Phrase FadeLabel{"Desvanecimento de controle", "Control fade", "Controles de desvanecimiento"};
constexpr Phrase EyeLabel{"Controle de visão", "Vision control", "Control de la visión"};
constexpr Phrase FadeValues[]{{"Desvanecimento desligado", "Fade off", "Desvanecimiento desactivado"},
                              {"Desvanecimento ligado", "Fade on", "Desvanecimiento encendido"}};
constexpr Phrase EyeValues[]{{"Sempre oculto", "Always hidden", "Siempre escondido"},
                             {"Mostrar ao tocar", "Show on touch", "Mostrar al tacto"}};

float onScale(float sensitivity) {
    return std::clamp(sensitivity, LeastSensitivity, MostSensitivity);
}

} // namespace

void Controle::takeDefaults() {
    sticks_.sensi = SensiV.firstRun;
    sticks_.fadeMode = fadeJoy(game).firstRun;
    sticks_.viewEye = Eye.firstRun;
}

void Controle::load() {
    const float stored = std::clamp(prefs.read(SensiV), LeastSensitivity, MostBearable);
    // Steps are whole numbers, so a stored 30.5 lies between two of them and gives way to 35. A
    // stored 60 passes, because it is first brought to 42, which is whole.
    const bool betweenSteps = onScale(stored) != std::round(onScale(stored));
    sticks_.sensi = betweenSteps ? SensiV.firstRun : stored;
    sticks_.fadeMode = prefs.read(fadeJoy(game));
    sticks_.viewEye = prefs.read(Eye);
}

void Controle::frame(float) {
    const Language ling = language();
    const float sensitivity = onScale(sticks_.sensi);
    // Shown as a level from 1 to 15: a sensitivity of 35 reads as 8.
    links_.senTxt.show(SensitivityLabel[ling], fmt::format("{:.0f}", sensitivity - LeastSensitivity + 1));
    links_.fadTxt.show(FadeLabel[ling], FadeValues[sticks_.fadeMode][ling]);
    links_.eyeTxt.show(EyeLabel[ling], EyeValues[sticks_.viewEye][ling]);

    prefs.write(SensiV, sensitivity);
    prefs.write(fadeJoy(game), sticks_.fadeMode);
    prefs.write(Eye, sticks_.viewEye);
}

// The sum is clamped, so from a loaded 60 a step either way lands on 42.
void Controle::stepSensitivity(float step) {
    sticks_.sensi = onScale(sticks_.sensi + step);
}

} // namespace game
