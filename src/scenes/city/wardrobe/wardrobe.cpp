/*
 * Builds the panel and the fitting room in which the player's looks are edited, and the sensor for
 * the wind in the shirt. The Categories table drives both the materials and the panel:
 * makeMaterials makes a material for each type in a category, and Panel a tab, a page and a camera
 * view for each row. A tap calls Persona, which is given those materials and the function from
 * dresser that puts an Outfit on the player. Hence the order in buildWardrobe: materials and panel
 * first, then Persona, then the taps bound to it.
 */
#include "scenes/city/wardrobe/wardrobe.h"

#include "art/people/wardrobe_art.h"
#include "art/ui/widgets.h"
#include "game/player/persona.h"
#include "game/player/roupa.h"
#include "scenes/common/operations.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using art::Dye;
using game::Category;
using game::Persona;
namespace anchor = ui::anchor;

/// Where the camera stands in front of the player, and the height that it looks at, in metres.
struct Shot {
    float height, distance, aim;
};

struct CategoryRow {
    Category category;
    Dye dye;
    game::Phrase heading;
    Shot shot;
};

// Rows must stand in the order of the Category values, starting from 0. Panel fills its tabs and
// pages row by row but looks them up by category, so Camisa in the sixth row must have the value
// 5. The garments must also come last, from FirstGarment on.
constexpr CategoryRow Categories[] = {
    {Category::Pele, Dye::Skin, {"Pele", "Skin", "Piel"}, {1.25f, 3.1f, 0.85f}},
    {Category::Cabelo, Dye::Hair, {"Cabelo", "Hair", "Pelo"}, {1.74f, 0.95f, 1.6f}},
    {Category::Olho, Dye::Eyes, {"Olhos", "Eyes", "Ojos"}, {1.64f, 0.7f, 1.63f}},
    {Category::Chapeu, Dye::Hat, {"Chapéu", "Hat", "Sombrero"}, {1.72f, 1.1f, 1.58f}},
    {Category::Oculos, Dye::Glasses, {"Óculos", "Glasses", "Gafas"}, {1.63f, 0.78f, 1.6f}},
    {Category::Camisa, Dye::Shirt, {"Camisa", "Shirt", "Camisa"}, {1.42f, 1.75f, 1.3f}},
    {Category::Calca, Dye::Trousers, {"Calça", "Trousers", "Pantalón"}, {0.9f, 2, 0.56f}},
    {Category::Solado, Dye::Shoes, {"Calçado", "Shoes", "Calzado"}, {0.55f, 1.15f, 0.18f}},
};

/// The colour that each type begins with; `worn` is the one that the player is made in.
std::vector<Color> firstColours(Category category, Color worn) {
    // The length of a list is the number of types that the category has, and the type is the
    // index: a hat of type 2 begins in the third colour. A type added to the art needs a colour
    // here, or at() in dresser throws when it is worn.
    switch (category) {
    case Category::Chapeu: return {worn, worn, rgb(0xC2A878)};
    case Category::Oculos: return {worn, worn};
    case Category::Camisa: return {worn, worn, rgb(0x1CC2BC), rgb(0x1FA355), rgb(0xE23B32)};
    case Category::Calca: return {worn, rgb(0xC2A878), rgb(0x41699E)};
    case Category::Solado: return {worn, rgb(0x7A4A2A), rgb(0xE23B32), rgb(0xF7851F), rgb(0xB9803F)};
    default: return {worn};
    }
}

using Materials = decltype(Persona::Links::materials);

// Reads the worn colours from the person's present dyes, so it must run before anything recolours
// them. Types that begin alike, such as shirts 0 and 1, still get an entry apiece, which keeps the
// type usable as the index.
Materials makeMaterials(const art::Person& person) {
    Materials materials;
    for (const CategoryRow& row : Categories)
        for (const Color& color : firstColours(row.category, person.dye(row.dye)->color))
            materials[row.category].push_back(makeMaterial({.color = color}));
    return materials;
}

// The closure outlives buildWardrobe, so it keeps its own copy of the lists of materials. The
// renderer and the library are captured by reference and must last as long as it does.
std::function<void(const game::Outfit&)> dresser(const City& city, const Materials& materials) {
    return [&renderer = city.player.person.renderer, &library = city.library,
            materials](const game::Outfit& outfit) {
        // Starts from the cast's figure on each call, so what the outfit does not name keeps the
        // cast's value.
        art::Figure figure = art::cast::player().figure;
        figure.hat = art::Hat(outfit[Category::Chapeu]);
        figure.glasses = art::Glasses(outfit[Category::Oculos]);
        figure.shirt = art::Shirt(outfit[Category::Camisa]);
        figure.trousers = art::Trousers(outfit[Category::Calca]);
        figure.shoes = art::Shoes(outfit[Category::Solado]);
        art::dress(renderer, library, figure);
        for (const CategoryRow& row : Categories)
            renderer.palette[std::size_t(row.dye)] = materials[row.category].at(outfit[row.category]);
    };
}

/// A child of the player's root that is measured in metres.
Object& addMetricChild(const City& city, std::string name) {
    Object& child = city.player.root.child(std::move(name));
    // Cancels the root's scale: under a root scaled by 1.25 the child gets 0.8, and a length of 1
    // is again a metre.
    child.setLocalScale(1.0f / city.player.root.localScale());
    return child;
}

Object& addSet(const City& city) {
    const auto& kit = city.kit<art::WardrobeArt>();
    Object& set = addMetricChild(city, "FittingRoom");
    set.hide();
    const MaterialRef mural =
        makeMaterial({.texture = kit.mural, .shading = Shading::Unlit, .fogged = false});
    for (MeshRenderer* part :
         {&set.add<MeshRenderer>(kit.backdrop, mural), &set.add<MeshRenderer>(kit.stage, makeMaterial())}) {
        part->layers = view::WardrobeOnly;
        part->castsShadow = false;
    }
    return set;
}

void addShirtWind(const City& city) {
    // The sensor points down, and is scaled up so that its longer size reaches the ground with ease.
    constexpr float Scale = 10;
    Object& shirt = addMetricChild(city, "Shirt").child("ShirtSensor", {0, 0.3f, 0});
    shirt.setLocalRotation(euler(90, 0, 0));
    shirt.setLocalScale(Scale);
    // Dividing by Scale turns metres into the sensor's units. Its z axis points down, so -0.9 lies
    // 0.9 m above the sensor, which puts the bounds' centre 1.2 m above the player's root.
    shirt.add<VisibilityProbe>(Bounds::around(Vec3(0, 0, -0.9f) / Scale, Vec3(0.7f / Scale))).layers =
        view::Player;
    auto& sensor = shirt.add<BoxCollider>(game::Roupa::SensorAtRest, Touch::Trigger, filter::WallProbe);
    const Player& player = city.player;
    shirt.add<game::Roupa>(city.game,
                           game::Roupa::Links{player.root, player.person.cloth, player.input, sensor});
    city.clock.add<game::MenuShirt>(city.game, sensor);
}

/// The panel: a column of categories at the left edge, and their pages beside it.
class Panel {
public:
    Panel(const City& city, ui::Operation click)
        : click_(std::move(click)), widgets_(city.kit<art::Widgets>()), kit_(city.kit<art::WardrobeArt>()),
          sheet_(city.hud.wardrobe),
          card_(widgets_.panel(sheet_, art::at(anchor::Left, {326, -10}, {390, 520}))),
          garmentControls_(card_.child("Garment")) {
        for (const CategoryRow& row : Categories) {
            // Rows run down from 301 in steps of 86, so the eighth is at 301 - 602 = -301 and the
            // column is centred on the edge. Tiles 80 high leave gaps of 6.
            const Vec2 place(68, 301 - 86 * int(row.category));
            tabs_.push_back(
                widgets_.tile(sheet_, art::at(anchor::Left, place, {84, 80}), kit_.icons[row.dye]));
            pages_.push_back(&card_.child("Page"));
            say(city, widgets_.ribbon(*pages_.back(), 310), row.heading);
        }
    }

    /// The player stands right of the middle, clear of the panel.
    std::vector<game::FittingRoom::View> views(Object& set) const {
        std::vector<game::FittingRoom::View> views;
        for (const CategoryRow& row : Categories) {
            const auto [height, distance, aim] = row.shot;
            const auto index = std::size_t(row.category);
            // Aiming aside by a share of the distance gives the same angle in close and far shots,
            // so the player keeps the same place across the screen: 0.74 m at 3.1 m for skin, 0.17
            // m at 0.7 m for eyes.
            views.push_back({set.child("Shot", {0, height, distance}),
                             set.child("Aim", {0.24f * distance, aim, 0}), tabs_[index].element,
                             *pages_[index]});
        }
        return views;
    }

    ui::Element& garmentControls() const { return garmentControls_; }

    ui::Element& addMarker() const {
        ui::Image& marker = widgets_.picture(sheet_, art::at(anchor::Left, {}, {86, 80}),
                                             widgets_.sprites.frame, art::theme::Accent);
        marker.corner = 20;
        return marker.element();
    }

    void addControls(Persona& persona) const {
        // In the order of the tabs. The loop counts tabs, so this needs an entry for each row of
        // Categories.
        const ui::Operation choices[] = {
            OP(persona, PeleSet),   OP(persona, CabeloSet), OP(persona, OlhoSet),  OP(persona, ChapeuSet),
            OP(persona, OculosSet), OP(persona, CamisaSet), OP(persona, CalcaSet), OP(persona, SoladoSet)};
        for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i].button.onTap(choices[i]).onTap(click_);

        addSwatches(
            page(Category::Pele), Persona::SkinColours, {2, 3}, 140,
            [&](const art::IconButton& swatch, int n) { swatch.button.onTap(OP_N(persona, CorPele, n)); });
        addSwatches(
            page(Category::Cabelo), Persona::HairColours, {3, 3}, 114,
            [&](const art::IconButton& swatch, int n) { swatch.button.onTap(OP_N(persona, CabeCor, n)); });
        addSwatches(page(Category::Olho), Persona::EyeColours, {3, 3}, 114,
                    [&](const art::IconButton& swatch, int n) {
                        swatch.icon.texture = kit_.eye;
                        swatch.icon.enable();
                        swatch.button.onTap(OP_N(persona, OlhoCor, n));
                    });
        addGarmentControls(persona);
        widgets_.roundButton(sheet_, art::at(anchor::BottomRight, {-76, 76}, Vec2(96)), art::Icon::Refresh)
            .button.onTap(OP(persona, Def))
            .onTap(click_);
    }

    ui::Button& addClose() const {
        return widgets_
            .roundButton(sheet_, art::at(anchor::TopRight, {-76, -76}, Vec2(96)), art::Icon::Check,
                         art::theme::Good)
            .button;
    }

private:
    ui::Element& page(Category category) const { return *pages_[std::size_t(category)]; }

    /// A grid of buttons in those colours, `pitch` apart; `bind` gets each with its number from 1.
    void addSwatches(ui::Element& parent, std::span<const Color> colours, IVec2 grid, float pitch,
                     const std::function<void(const art::IconButton&, int)>& bind) const {
        for (int i = 0; i < std::ssize(colours); ++i) {
            // Cells count from the grid's middle, and y grows upwards, so rows go down. In a 3 by
            // 3 grid with a pitch of 114, the first swatch is at cell (-1, -1), hence at (-114,
            // 100) after the drop of 14. Colours beyond the grid would carry on in further rows.
            const Vec2 cell = Vec2(i % grid.x, i / grid.x) - Vec2(grid - 1) / 2.0f;
            const auto swatch = widgets_.tile(
                parent, art::at(cell * Vec2(pitch, -pitch) - Vec2(0, 14), Vec2(pitch - 8)), {}, colours[i]);
            swatch.icon.disable();
            bind(swatch, i + 1);
            swatch.button.onTap(click_);
        }
    }

    void addGarmentControls(Persona& persona) const {
        const auto arrow = [&](float x, art::Icon icon) -> ui::Button& {
            return widgets_
                .roundButton(garmentControls_, art::at({x, 132}, Vec2(104)), icon, art::theme::Accent)
                .button;
        };
        arrow(-120, art::Icon::Left).onTap(OP(persona, MudaVem)).onTap(click_);
        arrow(120, art::Icon::Right).onTap(OP(persona, MudaVai)).onTap(click_);
        // The arrows are shared by the garments, so the picture between them goes on each
        // garment's own page.
        for (const CategoryRow& row : std::span(Categories).subspan(std::size_t(game::FirstGarment)))
            widgets_.picture(page(row.category), art::at({0, 132}, Vec2(104)), kit_.icons[row.dye]);

        addSwatches(garmentControls_.child("Palette", art::at({0, -82}, {})), Persona::ClothColours, {4, 3},
                    89, [&](const art::IconButton& swatch, int n) {
                        // Bound in this order, because SetCor takes no number of its own.
                        swatch.button.onTap(OP_N(persona, Cor, n)).onTap(OP(persona, SetCor));
                    });
    }

    // Members are initialised in this order: the card needs widgets_ and sheet_, and the garment
    // controls need the card.
    ui::Operation click_;
    const art::Widgets& widgets_;
    const art::WardrobeArt& kit_;
    ui::Element& sheet_;
    ui::Element& card_;
    ui::Element& garmentControls_;
    std::vector<art::IconButton> tabs_;
    std::vector<ui::Element*> pages_;
};

} // namespace

Wardrobe buildWardrobe(const City& city, Object& sun, game::Menu& menu) {
    addShirtWind(city);

    Object& set = addSet(city);
    // It has no light of its own: it holds a direction, and goes to the room's links beside the
    // real sun.
    Object& sunInRoom = set.child("SunInRoom");
    sunInRoom.setLocalRotation(euler(42, 128, 0));
    auto& lamp = set.child("Lamp", {1.6f, 1.4f, 0.8f}).add<Light>(Light::Kind::Lamp);
    lamp.color = rgb(0x1C1A18);

    const Materials materials = makeMaterials(city.player.person);
    // The panel ends with this function while its elements stay in the HUD, so no tap may capture
    // it. The swatch lambdas may use it, because addSwatches calls them before it returns.
    const Panel panel(city, OP_N(menu, Bip, 3));
    auto& persona = city.scene.create("Persona").add<Persona>(
        city.game, Persona::Links{.materials = materials,
                                  .wear = dresser(city, materials),
                                  .room{.persoPack = city.hud.wardrobe,
                                        .views = panel.views(set),
                                        .marker = panel.addMarker(),
                                        .garmentControls = panel.garmentControls(),
                                        .camP = city.cameras.foot.camera,
                                        .corte = view::Player | view::WardrobeOnly,
                                        .fLook = city.cameras.freeLook,
                                        .luz = lamp,
                                        .sun = sun,
                                        .sunInRoom = sunInRoom,
                                        .set = set,
                                        .inGame = city.hud.layers.play,
                                        .hideUi = city.hud.layers.move,
                                        .baseRot = city.player.stand,
                                        .ctrView = city.hud.sticks.look.handle}});
    panel.addControls(persona);
    return {persona, panel.addClose()};
}

} // namespace scenes
