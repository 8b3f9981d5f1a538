/*
 * Builds the map seen from overhead: a camera looking straight down, flat icons on the MapOnly
 * layer, and a screen panel with a key and a closing button. Camera, icons and panel are the three
 * parts in the links' obj and start hidden, and the Map component starts disabled. PisoMap, on the
 * player's floor sensor, is given that Map; the closing button calls it, and the caller gets it
 * back.
 */
#include "scenes/city/zones/map_view.h"

#include "art/district/markers.h"
#include "art/ui/widgets.h"
#include "game/city/map.h"
#include "scenes/city/layout.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using art::Icon;

/// Above every roof, and near enough to be clear of the haze.
constexpr float CameraLevel = 48;
constexpr float IconLevel = 36;
constexpr float IconSize = 10;
constexpr Color ShopColour = rgb(0xF2545B);
constexpr Color ChestColour = rgb(0x4CCB5F);

// Looks down from 48 with a far plane of 48, so the view ends exactly at height 0: raising the
// base alone would cut off the ground. A half height of 64 shows 128 metres from top to bottom.
Object& addCamera(Object& base) {
    Object& eye = base.child("MapCamera");
    eye.setLocalRotation(euler(90, 0, 0));
    Camera& camera = eye.add<Camera>();
    camera.orthographicHalfHeight = 64;
    camera.farPlane = CameraLevel;
    camera.mask = view::World | view::MapOnly;
    camera.priority = 1;
    return eye;
}

/// The returned object turns about the vertical, and the icon lies flat on it.
Object& addIcon(const City& city, Object& icons, Vec3 place, Icon icon, Color colour) {
    // The place's own height is dropped, so stalls and chests all show at one level, 12 below the
    // camera.
    Object& pivot = icons.child("MapIcon", {place.x, IconLevel, place.z});
    MeshRenderer& badge = art::addBadge(pivot, city.library, icon, colour);
    badge.layers = view::MapOnly;
    badge.object().setLocalRotation(euler(90, 0, 0));
    badge.object().setLocalScale(IconSize);
    return pivot;
}

void addKey(const City& city, ui::Element& panel) {
    struct Entry {
        Icon icon;
        Color colour;
        game::Phrase words;
    };
    static constexpr Entry Entries[]{
        {Icon::Kite, ShopColour, {"Loja de pipas", "Kite shop", "Tienda de cometas"}},
        {Icon::Gift, ChestColour, {"Baú", "Chest", "Cofre"}}};
    const auto& widgets = city.kit<art::Widgets>();
    ui::Element& key =
        widgets.patch(panel, art::at(ui::anchor::Bottom, {0, 48}, {560, 64}), art::theme::Panel, 30)
            .element();
    // The discs stand at -240 and, one step of 340 further, at 100. A third entry would land at
    // 440, outside a patch 560 wide.
    float x = -240;
    for (const Entry& entry : Entries) {
        widgets.picture(key, art::at({x, 0}, Vec2(50)), widgets.sprites.disc, entry.colour);
        widgets.icon(key, art::at({x, 0}, Vec2(36)), entry.icon);
        say(city,
            widgets.label(key, art::at({x + 156, 0}, {240, 50}), {}, art::theme::left(art::theme::Label)),
            entry.words);
        x += 340;
    }
}

} // namespace

game::PisoMap& buildMapView(const City& city, ui::Operation closingSound) {
    Object& base = city.scene.create("MapView", {0, CameraLevel, 0});
    Object& icons = city.scene.create("MapIcons");
    // Two above the other icons, so that the arrow lies over a kite or a gift at the same spot. As
    // a child of the icons it is hidden and shown with them.
    Object& arrow = icons.child("PlayerIcon", {0, IconLevel + 2, 0});
    arrow.setLocalRotation(euler(90, 0, 0));
    Object& arrowPicture = arrow.child("Picture");
    arrowPicture.setLocalScale(1.5f);
    art::addMapArrow(arrowPicture, city.library).layers = view::MapOnly;
    MeshRenderer& cone = art::addViewCone(arrow);
    cone.layers = view::MapOnly;
    // The arrow's turn points its local z downwards, so the cone lies at 38 - 1 = 37, under the
    // arrow and over the icons at 36.
    cone.object().setLocalPosition({0, 0, 1});
    cone.object().setLocalScale({4, 4, 1});
    ui::Element& panel = city.hud.layers.panels.child("MapPanel");
    addKey(city, panel);

    const game::Map::Links links{
        .eu = city.player.root,
        .camBase = base,
        .camTgt = city.cameras.foot.camera.object(),
        .euIco = arrow,
        .lj = Numbered<Object, 4>::from([&](int area) -> Object& {
            return addIcon(city, icons, layout::area(area).stall.position, Icon::Kite, ShopColour);
        }),
        .bau = Refs<Object, 5>::from([&](int place) -> Object& {
            return addIcon(city, icons, layout::ChestPlaces.at(place).position, Icon::Gift, ChestColour);
        }),
        .obj{addCamera(base), icons, panel.object()},
        .ctrView = city.hud.sticks.look.handle,
        .viewDir = cone.object()};
    for (Object& part : links.obj) part.hide();
    auto& map = base.add<game::Map>(city.game, links);
    map.disable();

    auto& piso = city.player.floorSensor.object().add<game::PisoMap>(city.game, map);
    // Shares the anchor and position of the HUD's map button, so the closing button lies right
    // over it and follows if that one is moved in the layout.
    const ui::Layout overMapButton =
        art::at(city.hud.map.element.anchor, city.hud.map.element.position(), Vec2(82));
    city.kit<art::Widgets>()
        .roundButton(panel, overMapButton, Icon::Close, art::theme::Bad)
        .button.onTap(OP(piso, MapOff))
        .onTap(std::move(closingSound));
    return piso;
}

} // namespace scenes
