/*
 * Keeps the master volume in whole tenths and the music switch in the shared state, and each frame
 * applies, shows and stores both. Switching the music also starts or stops its audio source at
 * once, except during a duel.
 */
#include "game/settings/som.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr IntKey Music{"music", 1, 0, 1};
constexpr FloatKey VolG{"volG", 1};

constexpr Phrase VolumeLabel{"Volume Geral", "General Volume", "Volumen general"};
constexpr Phrase MusicLabel{"Música de Fundo *", "Background music *", "Música de fondo *"};
constexpr Phrase MusicValues[]{{"Desabilitado", "Disabled", "Desactivado"},
                               {"Habilitado", "Enabled", "Activado"}};
constexpr Phrase Footnote{
    "* Esta opção não desabilita outras músicas de eventos como: X1, desafios e vinhetas.",
    "* This option does not disable other event music such as: X1, challenges and jingles.",
    "* Esta opción no deshabilita otras músicas de eventos como: X1, desafíos y jingles."};

// Rounds, where a plain cast would cut off: 0.25 gives 3 tenths. Values outside 0 to 1 are clamped
// first, so the result is 0 to 10.
int tenthsOf(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 10));
}

} // namespace

void Som::takeDefaults() {
    state.som.music = Music.firstRun;
    volG_ = tenthsOf(VolG.firstRun);
}

void Som::load() {
    state.som.music = prefs.read(Music);
    volG_ = tenthsOf(prefs.read(VolG));
}

void Som::frame(float) {
    const Language ling = language();
    const float volume = game.masterVolume = static_cast<float>(volG_) / 10;
    links_.txt.show(VolumeLabel[ling], fmt::format("{:.1f}", volume));
    links_.bar.setFill(volume);
    links_.musicTxt.show(MusicLabel[ling], MusicValues[state.som.music][ling]);
    links_.footnote.set(Footnote[ling]);
    links_.monoMusic.setEnabled(state.som.music);

    prefs.write(VolG, volume);
    prefs.write(Music, state.som.music);
}

void Som::MusicOnOff() {
    state.som.music = !state.som.music;
    // The switch has already been turned over, so during a duel the setting changes and only the
    // audio source is left alone.
    if (state.pipa.x1 != DuelState::None) return; // A duel has music of its own.
    if (state.som.music)
        PlayMusic();
    else
        StopMusic();
}

void Som::PlayMusic() {
    links_.audMusic.enable();
    // A tune that is already playing goes on; another is picked only in silence.
    if (!links_.audMusic.playing()) links_.audMusic.play(random.pick(links_.clip));
}

void Som::StopMusic() {
    links_.audMusic.setClip(random.pick(links_.clip));
    links_.audMusic.disable();
}

} // namespace game
