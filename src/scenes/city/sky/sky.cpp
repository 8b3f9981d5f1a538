/*
 * Lights the city and lets the player step through its skies. The sun is made first, because both
 * the graphics targets and the sky rules take it by reference. The rules then sit on the sun's own
 * object, and the quick bar's arrows and the language menu call into them.
 */
#include "scenes/city/sky/sky.h"

#include "art/sky/skies.h"
#include "game/city/ambiente.h"
#include "scenes/common/button_sounds.h"
#include "scenes/common/operations.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::Ambiente;
using ui::anchor::Top;

// Matched by position with the city's daylights, so both lists must keep the same order and
// length.
constexpr std::array<Icon, Ambiente::SkyCount> SkyIcons{
    Icon::Sunrise, Icon::Sun, Icon::Overcast, Icon::Cloud, Icon::Sunset, Icon::Sundown, Icon::Night};

std::array<Ambiente::Look, Ambiente::SkyCount> looksOf(const Workshop& workshop) {
    std::array<Ambiente::Look, Ambiente::SkyCount> looks;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const art::Daylight& daylight = workshop.kit<art::Skies>().city[i];
        looks[i] = {daylight.sky, daylight.sunlight, workshop.kit<art::Widgets>().sprite(SkyIcons[i])};
    }
    return looks;
}

} // namespace

Light& buildSun(const Workshop& workshop) {
    auto& sun = workshop.scene.create("Sun").add<Light>(Light::Kind::Sun);
    workshop.kit<art::Skies>().title.front().showWith(sun);
    return sun;
}

GraphicsTargets graphicsTargets(const City& city, Light& sun, const World& world) {
    GraphicsTargets targets{.sun = sun, .materials{.terreno = world.bumpedMaterials, .mat{world.water}}};
    // Each of the three views gives its occlusion and post effects, so a settings change reaches
    // whichever one is in use.
    for (const ViewCamera& view : {city.cameras.foot, city.cameras.kite, city.cameras.vehicle})
        targets.cameras.push_back({view.occlusion, view.post});
    return targets;
}

void buildSkies(const City& city, Light& sun, const Pause& pause) {
    constexpr float Row = -60;
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& panel = city.hud.quickBarPanel;
    auto& ambiente = sun.object().add<Ambiente>(
        city.game, Ambiente::Links{.looks = looksOf(city),
                                   .luz = sun,
                                   .img = widgets.icon(panel, at(Top, {-56, Row}, Vec2(60)), Icon::Sun,
                                                       art::theme::Accent),
                                   .txt = widgets.label(panel, at(Top, {36, Row}, {112, 60}))});

    // One tap runs two operations: the step through the skies, then the menu's toggle sound.
    const auto addArrow = [&](float x, Icon icon, ui::Operation step) {
        widgets.tab(panel, at(Top, {x, Row}, Vec2(80)), icon)
            .button.onTap(std::move(step))
            .onTap(OP_N(pause.menu, Bip, bip::Toggle));
    };
    addArrow(-140, Icon::Left, OP(ambiente, CeuVem));
    addArrow(140, Icon::Right, OP(ambiente, CeuVai));
    // The sky's label is text, so it has to be written again when the language changes.
    pause.onLanguageChosen(OP(ambiente, RefreshSky));
}

} // namespace scenes
