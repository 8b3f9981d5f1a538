/*
 * Reshapes the kites from the sliders and stores every value as it goes, so there is no separate
 * step for saving. start() loads the sliders, and lateFrame() then applies those of the model on
 * show. Patterns work apart from this: showPack() fills the cells, and Est() copies one cell's
 * texture to the materials.
 */
#include "game/goods/editpip.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float FullWeight = 100;
constexpr int FirstPack = 2;
constexpr Vec3 PipaViewpoint{0.55f, -2, 0.15f}, RaiaViewpoint{0.5f, -2, -0.25f};

/// What a slider drives.
struct Shaping {
    // The name under which the value is stored; changing it loses the player's saved shape.
    std::string_view key;
    int shape;
    /// The next shape takes the rest of the weight.
    bool paired = false;
    bool movesBridle = false;

    /// It needs no range: the slider holds any value within its own.
    FloatKey stored() const { return {key}; }
};

constexpr int NoseSlider = 1, NosePaperShape = 1;
// Sliders 1 to 7 belong to the first model and 8 to 12 to the second, which is why shape numbers
// repeat: they index different meshes.
constexpr std::array<Shaping, Editpip::SliderCount> Shapings{{
    {.key = "bico", .shape = 9},
    {.key = "cimaUp", .shape = 1, .paired = true, .movesBridle = true},
    {.key = "cimaExt", .shape = 3},
    {.key = "cimaCur", .shape = 4},
    {.key = "baixoUp", .shape = 5, .paired = true},
    {.key = "baixoCur", .shape = 7},
    {.key = "baixoInt", .shape = 8},
    {.key = "centerUp", .shape = 1, .paired = true, .movesBridle = true},
    {.key = "centerLarg", .shape = 3},
    {.key = "asaCurva", .shape = 4},
    {.key = "ponta", .shape = 5},
    {.key = "tomahawk", .shape = 6},
}};

void show(const Editpip::Model& model, bool shown) {
    model.prGo.setShown(shown);
    model.grupoSli.setShown(shown);
    model.tab.setEnabled(shown);
}

void show(const Editpip::Page& page, bool shown) {
    page.edit.setShown(shown);
    page.tab.setEnabled(shown);
}

void bend(MeshRenderer& mesh, const Shaping& shaping, float value) {
    mesh.setShapeWeight(shaping.shape, value);
    // The two weights add up to 100: a value of 30 gives this shape 30 and the next one 70. A
    // slider that went above 100 would make the second weight negative.
    if (shaping.paired) mesh.setShapeWeight(shaping.shape + 1, FullWeight - value);
}

} // namespace

std::string_view Editpip::keyOf(int slider) {
    return Shapings.at(slider - 1).key;
}

void Editpip::start() {
    // This has to come before the first lateFrame(), which writes the sliders back and would
    // replace the stored shapes with whatever the sliders held.
    for (int slider = 1; slider <= SliderCount; ++slider)
        links_.sli[slider].setValue(prefs.read(Shapings.at(slider - 1).stored()));
    showPack(FirstPack);
}

void Editpip::lateFrame(float /*dt*/) {
    show(links_.pipa, !pipRaia_);
    show(links_.raia, pipRaia_);
    show(links_.shapePage, !editMode_);
    show(links_.patternPage, editMode_);
    links_.camEdit.setLocalPosition(pipRaia_ ? RaiaViewpoint : PipaViewpoint);
    const auto [first, last] = pipRaia_ ? std::pair(PipaSliders + 1, SliderCount) : std::pair(1, PipaSliders);
    // The hidden model is left alone, and keeps the shape it last had.
    for (int slider = first; slider <= last; ++slider) reshape(pipRaia_ ? links_.raia : links_.pipa, slider);
}

void Editpip::reshape(const Model& model, int slider) {
    const Shaping& shaping = Shapings.at(slider - 1);
    const float value = links_.sli[slider].value();
    bend(model.spars, shaping, value);
    // The nose has its own mesh, so this slider bends that and the spars, but not the sail.
    if (slider == NoseSlider)
        links_.ePipaSkin.setShapeWeight(NosePaperShape, value);
    else
        bend(model.sail, shaping, value);
    if (shaping.movesBridle) model.bridle = value;
    prefs.write(shaping.stored(), value);
}

void Editpip::Est(int cell) {
    const Patterns& patterns = links_.patterns;
    // The materials take the texture itself, so turning to another pack later does not change the
    // kite.
    patterns.matPip->texture = patterns.matBic->texture = patterns.slotRaw[cell].texture;
}

void Editpip::showPack(int pack) {
    const Patterns& patterns = links_.patterns;
    // Patterns beyond the last full pack are never shown, and at least one full pack is needed for
    // the remainder below.
    const int packs = static_cast<int>(patterns.tex.size()) / PackSize;
    // Adding packs first lets -1 wrap round: with 5 packs, going back from pack 0 gives (-1 + 5) %
    // 5 = 4, labelled 5/5.
    packTex_ = (pack + packs) % packs;
    for (int cell = 1; cell <= PackSize; ++cell)
        patterns.slotRaw[cell].texture = patterns.tex[PackSize * packTex_ + cell - 1];
    patterns.packLabel.set(fmt::format("{}/{}", packTex_ + 1, packs));
}

} // namespace game
