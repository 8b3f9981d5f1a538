/*
 * A change of sky records its number at once and applies it in two delayed steps: first the sky,
 * icon, label and sun, then the ambient light a tenth of a second later. The number is read only
 * after the first wait, so several quick changes all apply the latest one.
 */
#include "game/city/ambiente.h"

#include "game/state/phrase.h"

#include <fmt/format.h>

namespace game {
namespace {

struct Preset {
    /// Degrees.
    float sunPitch, sunYaw;
    float intensity;
    float ambientGrey;
};

// Row n - 1 belongs to sky n: sky 7 takes the last row, with a sun pitch of 4.4 and the strongest
// ambient light, 0.6.
constexpr std::array<Preset, Ambiente::SkyCount> Presets{{{46.8f, 212.4f, 1.1f, 0.5f},
                                                          {64.4f, 175, 1.1f, 0.5f},
                                                          {62.8f, 86.8f, 1, 0.5f},
                                                          {46.6f, 57.6f, 1, 0.5f},
                                                          {15.4f, 1.4f, 0.8f, 0.5f},
                                                          {15.4f, 4.4f, 0.8f, 0.5f},
                                                          {4.4f, 4.4f, 0.8f, 0.6f}}};

constexpr Phrase SkyLabel{"Céu ", "Sky ", "Cielo "};

} // namespace

void Ambiente::show(int sky) {
    mySky_ = sky;
    run(CheckCeu());
}

Sequence Ambiente::CheckCeu() {
    auto& environment = scene().system<Environment>();
    co_await wait(0.1f);
    const Look& look = links_.looks[mySky_ - 1];
    const Preset& preset = Presets[mySky_ - 1];
    environment.sky = look.ceu;
    links_.img.texture = look.spt;
    links_.txt.set(fmt::format("{}{}", SkyLabel[state.gamePlay.ling], mySky_));
    links_.luz.color = look.corLuz;
    links_.luz.intensity = preset.intensity;
    links_.luz.object().setRotation(euler(preset.sunPitch, preset.sunYaw, 0));

    co_await wait(0.1f);
    environment.ambient = {Vec3(preset.ambientGrey), 1};
}

} // namespace game
