/*
 * Each frame advances a progress value while the bar is enabled, picks one of the two pages from
 * it, and writes the headings, figures and grade pictures afresh from the device's readings. Since
 * the texts are written again on each frame, a newly chosen language shows on the next one without
 * a further call.
 */
#include "game/flow/hard.h"

namespace game {

struct Hard::Scale {
    Phrase label;
    /// The least readings of these grades.
    int middle, high;
};

namespace {

// A full bar takes 1 / 0.04 = 25 seconds, and the page turns halfway, at 12.5.
constexpr float ProgressPerSecond = 0.04f;
constexpr Phrase Heading{
    "Análise básica de seu Mobile:", "Basic analysis of your Mobile:", "Análisis básico de tu Móvil:"};

} // namespace

void Hard::start() {
    // In the language last chosen, here or on any later screen; in Portuguese on a first run.
    state.gamePlay.ling = static_cast<Language>(prefs.read(key::Ling));
}

void Hard::frame(float dt) {
    static constexpr Scale Cores{{"CPU Núcleo (core):", "CPU (core):", "CPU Núcleo (core):"}, 5, 7};
    static constexpr Scale Megahertz{
        {"CPU Frequência (clock):", "CPU (clock):", "CPU Frecuencia (clock):"}, 1400, 1800};
    static constexpr Scale Megabytes{{"Memória Ram:", "Ram:", "Memoria Ram:"}, 2800, 3600};

    if (links_.loadBar.enabled()) {
        timeGo_ += ProgressPerSecond * dt;
        links_.loadBar.setFill(timeGo_);
    }
    showPages();
    links_.set.mark(language());
    for (const Translations& note : links_.packLing) note.show(language());
    links_.heading.set(Heading[language()]);
    show(links_.cores, Cores, game.device.processorCores);
    show(links_.clock, Megahertz, game.device.processorMegahertz);
    show(links_.memory, Megabytes, game.device.memoryMegabytes);
}

void Hard::show(const Reading& reading, const Scale& scale, int value) const {
    // Both bounds are inclusive and the higher is tested first: 1800 MHz is High, 1400 is Middle
    // and 1399 is Low.
    const Grade grade = value >= scale.high     ? Grade::High
                        : value >= scale.middle ? Grade::Middle
                                                : Grade::Low;
    reading.txt.set(scale.label[language()]);
    reading.valor.set(std::to_string(value));
    reading.nota.texture = links_.spt[grade];
}

void Hard::showPages() {
    // GoStart puts timeGo_ back to 0, so without the return the lines below would show the first
    // page again right after it was hidden.
    if (timeGo_ > 1) return GoStart();
    links_.firstPage.setShown(timeGo_ <= 0.5f);
    links_.secondPage.setShown(timeGo_ > 0.5f);
}

void Hard::GoStart() {
    links_.firstPage.hide();
    links_.secondPage.hide();
    links_.controls.hide();
    timeGo_ = 0;
    game.nextScene = SceneId::IniTela;
}

} // namespace game
