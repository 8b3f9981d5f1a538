/*
 * Holds one number for each graphics option in `values_` and, each frame, turns them into render
 * settings, sun shadows, camera effects, fog and shared state, then shows and stores them. The
 * `Rows` table ties each option to its key, label and value names, and the names also set the
 * limits for loading and stepping. The buttons change only `values_`, so their effect comes with
 * the next frame. A first run, or a return to the defaults, also measures the screen and may then
 * pick a smaller resolution.
 */
#include "game/settings/grafico.h"

#include "engine/render/environment.h"

#include <algorithm>
#include <fmt/format.h>
#include <span>

namespace game {
namespace {

using enum Grafico::Option;

constexpr IntKey DefGfx{"defGfx"};
/// A side that no screen has reads as 0, and is then measured again.
constexpr int ShortestSide = 120, LongestSide = 16384;
constexpr IntKey NatLarg{"natLarg", 0, ShortestSide, LongestSide};
constexpr IntKey NatAlt{"natAlt", 0, ShortestSide, LongestSide};

/// The first is the screen's own, which follows a window that is resized.
constexpr IVec2 Resolutions[]{{0, 0},      {480, 320},  {800, 480},  {854, 480},  {960, 540},
                              {1024, 600}, {1280, 720}, {1280, 800}, {1920, 1080}};
constexpr int ResolutionCount = std::size(Resolutions);
/// What a first run chooses on a screen that is wider still.
constexpr int ModestResolution = 5;

// Indexed by the anti-aliasing value, in step with `SampleNames`.
constexpr int Samples[]{0, 2, 4, 8};

// What one shadow setting means: `best` and `distance` go to the game's graphics, `ofSun` to the
// sun's light alone.
struct ShadowLevel {
    Shadows best;
    float distance;
    Shadows ofSun;
};
// One row for each name in `ShadowNames`. In the fourth row soft shadows are allowed but the sun's
// stay hard; the fifth softens those too.
constexpr ShadowLevel ShadowLevels[]{{Shadows::None, 2, Shadows::None},
                                     {Shadows::Hard, 32, Shadows::Hard},
                                     {Shadows::Hard, 48, Shadows::Hard},
                                     {Shadows::Soft, 64, Shadows::Hard},
                                     {Shadows::Soft, 96, Shadows::Soft}};

constexpr Phrase Low{"Baixa", "Low", "Baja"}, Medium{"Média", "Medium", "Promedio"};
constexpr Phrase High{"Alta", "High", "Alta"}, VeryHigh{"Muito Alta", "Very High", "Muy alta"};
constexpr Phrase Off{"Desligado", "Disabled", "Desactivado"};
constexpr Phrase QualityNames[]{
    {"Muito Baixa", "Very Low", "Muy baja"}, Low, Medium, High, VeryHigh, {"Ultra", "Ultra", "Ultra"}};
constexpr Phrase SampleNames[]{Off, {"2x", "2x", "2x"}, {"4x", "4x", "4x"}, {"8x", "8x", "8x"}};
constexpr Phrase ShadowNames[]{{"Muito Baixa", "Very Low", "Muy Baja"}, Low, Medium, High, VeryHigh};
constexpr Phrase MapSizeNames[]{Low, Medium, High, VeryHigh};
constexpr Phrase ReliefNames[]{Low, Medium, High};
constexpr Phrase OffOn[]{Off, {"Ligado", "Enabled", "Activado"}};

constexpr Phrase Loading{"Carregando", "Loading", "Carregando"};
constexpr Phrase DefaultLabel{"Predefinição", "Default", "Preestablecido"};
constexpr Phrase ApplyLabel{"Aplicar", "Apply", "Aplicar"}, CancelLabel{"Cancelar", "Cancel", "Cancelar"};

struct Row {
    IntKey key;
    Phrase label;
    /// One for each value; none for the resolution, which shows its figures.
    std::span<const Phrase> names;
};

// The rows must follow the order of `Option`, since they are looked up by option and matched by
// position with `values_` and the page's texts. Each key gives its name, first-run value and,
// where stated, its range.
constexpr EnumArray<Grafico::Option, Row> Rows{{{
    {{"res", 0, 0, ResolutionCount - 1}, {"Resolução", "Resolution", "Resolución"}},
    {{"qualy", 3, 0, 5},
     {"Texturas e distâncias", "Textures and distances", "Texturas y distancias"},
     QualityNames},
    {{"antiA", 2, 0, 3}, {"Anti serrilhado", "Anti aliasing", "Antialiasing"}, SampleNames},
    {{"somb", 2, 0, 4}, {"Sombras", "Shadows", "Sombras"}, ShadowNames},
    {{"sbRes", 2, 0, 3},
     {"Resolução das sombras", "Shadows resolution", "Resolución de sombras"},
     MapSizeNames},
    {{"ssao", 0, 0, 1}, {"Oclusão de Ambiente", "Ambient Occlusion", "Oclusión ambiental"}, OffOn},
    // A stored level above the highest counts as the highest.
    {{"nmap", 1, 0},
     {"Textura com relevo + brilho", "Normal Mapping + specular", "textura con relieve + de espejo"},
     ReliefNames},
    {{"pos", 0, 0, 1}, {"Pos Processamento", "Post Process", "Postprocesamiento"}, OffOn},
    {{"nev", 1, 0, 1}, {"Nevoa", "Fog", "Neblina"}, OffOn},
    {{"efe", 1, 0, 1}, {"Efeitos e físicas", "Effects and physics", "Efectos y fisica"}, OffOn},
}}};

// Keeps a value usable as an index into the names: for the three relief names, 5 becomes 2 and -1
// becomes 0. The resolution has no names and passes unchanged, so its limits come from its key and
// from stepResolution().
int withinNames(const Row& row, int value) {
    return row.names.empty() ? value : std::clamp<int>(value, 0, std::ssize(row.names) - 1);
}

std::string sizeText(IVec2 size) {
    return fmt::format("{} x {}", size.x, size.y);
}

} // namespace

// The base class gets the very key that DefZero() clears, so both mean the same first-run flag.
Grafico::Grafico(Object& object, Game& game, Links links)
    : SettingsPage(object, game, "Grafico", DefGfx.name), links_(std::move(links)) {
    links_.loadSet.disable();
    ask(false);
}

void Grafico::takeDefaults() {
    // This sets the resolution to 0, the screen's own; the sequence started next may replace it
    // later.
    std::ranges::transform(Rows, values_.begin(), [](const Row& row) { return row.key.firstRun; });
    run(chooseFirstResolution());
}

void Grafico::load() {
    std::ranges::transform(Rows, values_.begin(),
                           [&](const Row& row) { return withinNames(row, prefs.read(row.key)); });
    native_ = {prefs.read(NatLarg), prefs.read(NatAlt)};
    // One missing side is enough to measure both again, so the pair comes from a single
    // measurement.
    if (native_.x == 0 || native_.y == 0) captureNativeSize();
}

Sequence Grafico::chooseFirstResolution() {
    // Gives frame() time to apply resolution 0 before the screen is measured. After DefZero() a
    // smaller resolution may still be in force, and its size would otherwise be taken for the
    // screen's own.
    co_await wait(0.2f);
    captureNativeSize();
    co_await wait(0.2f);
    // Only the width counts: a screen 1920 wide gets 1024 x 600, while one exactly 1024 wide keeps
    // its own resolution.
    if (native_.x > Resolutions[ModestResolution].x) values_[Res] = ModestResolution;
}

void Grafico::captureNativeSize() {
    native_ = scene().screenSize;
    prefs.write(NatLarg, native_.x);
    prefs.write(NatAlt, native_.y);
}

void Grafico::frame(float) {
    apply();
    showTexts();
    showSize();
    for (std::size_t i = 0; i < Rows.size(); ++i) prefs.write(Rows.at(i).key, values_.at(i));
}

// Uses the values as indices without checking them, so whatever changes `values_` must keep them
// in range, as load(), step(), flip() and stepResolution() do.
void Grafico::apply() {
    const ShadowLevel& shadows = ShadowLevels[values_[Somb]];
    game.graphics = {.resolution = Resolutions[values_[Res]],
                     .quality = values_[Qualy],
                     .samples = Samples[values_[AntiA]],
                     .shadows = shadows.best,
                     .shadowDistance = shadows.distance,
                     .shadowResolution = values_[SbRes]};
    links_.sol.shadows = shadows.ofSun;
    for (const CameraEffects& camera : links_.cameras) {
        camera.mobssao.setEnabled(values_[Ssao] != 0);
        camera.mobpos.setEnabled(values_[Pos] != 0);
    }
    scene().system<Environment>().fog = values_[Nev] != 0;
    state.grafico = {.somb = values_[Somb], .nmap = values_[Nmap], .efe = values_[Efe] != 0};
}

void Grafico::showTexts() const {
    const Language ling = language();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const Row& row = Rows.at(i);
        links_.rows[i].label.set(row.label[ling]);
        if (!row.names.empty()) links_.rows[i].value.set(row.names[values_.at(i)][ling]);
    }
    links_.loadSet.set(Loading[ling]);
    links_.defDec.label.set(DefaultLabel[ling]);
    links_.defDec.apply.set(ApplyLabel[ling]);
    links_.defDec.cancel.set(CancelLabel[ling]);
}

/// Cyan below the screen's own size, green at it and red above it; a mixture keeps the last colour.
void Grafico::showSize() const {
    // Entry 0 of the table is only a 0 x 0 marker, so the current screen size is shown in its
    // place.
    const IVec2 size = values_[Res] == 0 ? scene().screenSize : Resolutions[values_[Res]];
    ui::Text& text = links_.rows[static_cast<std::size_t>(Res)].value;
    text.set(sizeText(size));
    links_.resNat.set(sizeText(native_));
    // Both sides must agree. Against a native 1366 x 768, 1280 x 720 turns cyan, but 1280 x 800 is
    // narrower and taller, meets none of the three tests and leaves the colour as it was.
    if (size.x < native_.x && size.y < native_.y) text.style.color = {0, 1, 1, 1};
    if (size == native_) text.style.color = {0, 1, 0, 1};
    if (size.x > native_.x && size.y > native_.y) text.style.color = {1, 0, 0, 1};
}

void Grafico::step(Option option, int by) {
    values_[option] = withinNames(Rows[option], values_[option] + by);
}

void Grafico::stepResolution(int by) {
    // Adding the count keeps the left side of the remainder from going negative: from 0, a step
    // down gives (0 - 1 + 9) % 9 = 8, and from 8 a step up gives 0.
    values_[Res] = (values_[Res] + by + ResolutionCount) % ResolutionCount;
}

// The first wait lets the loading text appear before the quality changes; the second keeps it up
// while frame() applies the new value.
Sequence Grafico::stepQuality(int by) {
    links_.loadSet.enable();
    co_await wait(0.2f);
    step(Qualy, by);
    co_await wait(0.2f);
    links_.loadSet.disable();
}

// The button and the question share one place, so exactly one of them is shown.
void Grafico::ask(bool asking) const {
    links_.defDec.button.setShown(!asking);
    links_.defDec.question.setShown(asking);
}

void Grafico::DefCancel() {
    ask(false);
    links_.bar.setValue(0);
}

void Grafico::DefZero() {
    DefCancel();
    // PrimaVez() would load the stored values again if the flag were still set. Once cleared, it
    // takes the defaults, and the flag is set again 0.2 seconds later.
    prefs.write(DefGfx, 0);
    PrimaVez();
}

} // namespace game
