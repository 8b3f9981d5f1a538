#include "scenes/city/pause/pause.h"

#include "art/sound/sounds.h"
#include "art/ui/widgets.h"
#include "scenes/common/operations.h"

namespace scenes {

Pause buildPause(const City& city) {
    using art::at;
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& layer = city.hud.layers.pause;
    ui::Element& backdrop = widgets.panel(layer, ui::Fill, art::theme::Veil);
    const auto pages = Numbered<ui::Element, 6>::from([&](int) -> auto& { return layer.child("Page"); });
    ui::Element& languages = layer.child("Languages");
    const art::Dialog leaving = widgets.dialog(layer, {500, 260});
    leaving.element.hide();
    const auto readout = [&](float y) -> auto& {
        return widgets.label(pages[1], at({300, y}, {300, 50}));
    };
    Object& stopVolume = city.scene.create("ColStop");
    stopVolume.add<BoxCollider>(Vec3(256, 8, 256), Touch::Trigger, ContactFilter{layer::Zone, layer::Person});
    auto& sounds = city.clock.add<AudioSource>();

    auto& menu = city.clock.add<game::Menu>(
        city.game,
        game::Menu::Links{
            .backdrop = backdrop.object(),
            .telaS = Numbered<Object, 6>::from([&](int page) -> auto& { return pages[page].object(); }),
            .confsai = leaving.element.object(),
            .idiPack = languages.object(),
            .languageButtons =
                Refs<ui::Element, 3>::from([&](int) -> auto& { return languages.child("Language"); }),
            .languageMarker = languages.child("Marker"),
            .difStats = readout(-120),
            .difficultySetting = readout(-180),
            .quickBar{city.hud.quickBarPanel.object(), city.hud.quickBar.icon, widgets.sprite(art::Icon::Sun),
                      widgets.sprite(art::Icon::Up), color::White, art::theme::Accent},
            .colStop = stopVolume,
            .aud = sounds,
            .som = city.kit<art::Sounds>().buttons});
    widgets.textButton(pages[1], at({-200, 60}, {360, 90}), "Voltar ao game").button.onTap(OP(menu, Resume));
    widgets.textButton(pages[1], at({-200, -60}, {360, 90}), "Sair").button.onTap(OP(menu, ConfirSair));
    widgets.textButton(leaving.panel, at({}, {360, 90}), "Sair").button.onTap(OP(menu, SairTelaIni));
    return {menu, sounds, readout(60), readout(0), readout(-60)};
}

} // namespace scenes
