/*
 * Builds the screen on which a kite is chosen and fitted out, with four pages behind four tabs,
 * and a camera that films the real kite beside them. buildOutfitPanel makes the widgets first,
 * since RabiPanel takes them as links, and binds the buttons only once those rules exist. Tabs,
 * pages and the operations that open them are matched by index, so their orders must agree.
 * KiteStudio runs apart from the rules and aims the camera anew in each late frame. What the wheel
 * and the line page show is left to Invent and the shop, which receive the parts through
 * OutfitPanel.
 */
#include "scenes/city/goods/outfit_panel.h"

#include "engine/render/light.h"
#include "scenes/city/goods/editor_page.h"
#include "scenes/common/wording.h"

namespace scenes {
namespace {

using art::at;
using art::Icon;
using game::RabiPanel;
using game::SlotCount;
namespace theme = art::theme;

// In the units of the canvas. Half the width goes into the panel's offset from the right edge of
// the screen.
constexpr Vec2 PanelSize{540, 676};
constexpr float WheelRadius = 196, SlotSize = 124;
/// Of the camera in its studio, until the editor moves it.
constexpr Vec3 Viewpoint{0.55f, -2, 0.15f};

/// Stays on the kite, with y pointing away from the flyer and z down, and keeps the kite in the picture's
/// left half on screens of any shape.
class KiteStudio : public Component {
public:
    // Keeps references only, so the kite and the camera must outlive the studio.
    KiteStudio(Object& object, const Object& kite, Camera& camera)
        : Component(object), kite_(kite), camera_(camera) {}

    // Works from the drawn pose, so the studio stays with the kite as it appears on the screen.
    void lateFrame(float /*dt*/) override {
        // Tangents of the view's half angles. Any wider, and it would take in the line's end, where the
        // flyer is not drawn.
        constexpr float HalfHeight = 0.416f, LeastHalfWidth = 0.74f, MostHalfWidth = 0.8f;
        const Pose kite = kite_.drawnPose();
        // Built from the forward axis alone, so a kite that rolls about that axis turns in the
        // picture and does not take the camera round with it.
        const Quat facing = lookRotation(kite.rotation * axis::Forward);
        // The editor raises the eye for the second model, by more than a low picture has room for.
        const float raised = Viewpoint.z - camera_.object().localPosition().z;
        // Since z points down in the studio, a smaller local z is a higher eye. An eye at z = 0.05
        // is raised by 0.1; the studio then sinks by 0.075, and the eye gains only 0.025 over the
        // kite.
        const Vec3 offset{0.38f, 0.02f - 0.75f * raised, 0};
        object().setPose({kite.position + facing * offset, facing * euler(90, 0, 0)});
        const float aspect = float(scene().screenSize.x) / float(scene().screenSize.y);
        const float halfWidth = std::clamp(HalfHeight * aspect, LeastHalfWidth, MostHalfWidth);
        // The limits are on the half width, but the angle set is the vertical one, hence the
        // division by the aspect. At 16:9 the half width comes to 0.7396 and is lifted to 0.74,
        // which gives about 45 degrees. At 2:1 it is cut from 0.832 to 0.8, about 44 degrees; at
        // 4:3 it is lifted from 0.555 to 0.74, about 58.
        camera_.fieldOfView = 2 * glm::degrees(std::atan(halfWidth / aspect));
    }

private:
    const Object& kite_;
    Camera& camera_;
};

Camera& addCamera(const Fitting& f) {
    Object& studio = f.city.cameras.wheelPack.child("KiteStudio");
    Object& eye = studio.child("WheelCamera");
    // The studio is tilted by 90 degrees and this tilt undoes it, so the eye looks the way the
    // kite faces, from 2 units behind it.
    eye.setLocalPose({Viewpoint, euler(-90, 0, 0)});
    auto& camera = eye.add<Camera>();
    camera.mask = view::World | view::WheelOnly;
    camera.priority = 1;
    camera.narrowestAspect = 0; // The studio frames the kite for each screen itself.
    studio.add<KiteStudio>(f.kite.assembly, camera);
    return camera;
}

// Slot 1 is at the top, (0, 196), and higher numbers follow clockwise at equal steps. A slot a
// quarter of the way round would be at (196, 0).
Vec2 slotPlace(int slot) {
    return Vec2(euler(0, 0, -360.0f / SlotCount * float(slot - 1)) * axis::Up) * WheelRadius;
}

struct WheelView {
    ui::Element& selector;
    ui::Element& mark;
    ui::Text& count;
    std::vector<art::IconButton> slots;
};

WheelView addWheel(const Fitting& f, ui::Element& page) {
    const art::Widgets& w = f.w;
    w.picture(page, at({}, Vec2(2 * WheelRadius + 20)), w.sprites.disc, theme::Well);
    // Has no size and stands at the wheel's centre, while its pieces lie where slot 1 is. Turning
    // this one element therefore carries glow, disc and arrow round to another slot.
    ui::Element& selector = page.child("Selector", at({}, {}));
    ui::Element& mark =
        w.picture(selector, at(slotPlace(1), Vec2(190)), w.sprites.glow, theme::Accent).element();
    w.picture(selector, at(slotPlace(1), Vec2(SlotSize + 16)), w.sprites.disc, theme::Accent);
    w.icon(selector, at({0, 100}, Vec2(64)), Icon::Up, theme::Accent);
    w.label(page, at({40, -10}, {64, 50}), fmt::format("/{}", SlotCount),
            theme::tinted(theme::Label, theme::Soft));

    WheelView wheel{selector, mark, w.label(page, at({-14, 0}, {64, 90}), "0", theme::Banner), {}};
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // The vector counts from 0 and the slots from 1, so slot n is at n - 1. buildOutfitPanel
        // relies on this when it hands out the pictures and buttons.
        wheel.slots.push_back(
            w.roundButton(page, at(slotPlace(slot), Vec2(SlotSize)), Icon::Kite, Fitting::CellColor));
        ui::Image& picture = wheel.slots.back().icon;
        // Every slot starts with the picture for no kite. The same image goes out as one of
        // slotPictures, through which KiteSlots can change it.
        picture.texture = f.city.kit<art::KiteDesigns>().none;
        picture.element().stretch = Vec2(0.86f);
    }
    return wheel;
}

struct TailView {
    RabiPanel::Tail links;
    /// From the shortest to the longest.
    std::vector<ui::Button*> lengths;
    Fitting::Swatches colours;
    ui::Button& option;
};

TailView addTailPage(const Fitting& f, ui::Element& page) {
    // Tails grow in steps of two, and the shortest has no button. If the limits were 4 and 16,
    // there would be six buttons, marked 6 to 16. An odd difference would round down and leave the
    // longest without one.
    constexpr int Steps = (RabiPanel::LongestTail - RabiPanel::ShortestTail) / 2;
    constexpr Fitting::Grid Lengths{{0, 70}, {Steps, 1}, {84, 78}};
    const art::Widgets& w = f.w;
    ui::Element& stage = w.patch(page, at({0, 194}, {500, 130})).element();
    const TextureRef& tail = f.city.kit<art::Tackle>().tailPicture;
    // The same picture lies twice in one spot. This faint one goes below, so the whole tail can be
    // made out wherever the preview does not cover it.
    w.picture(stage, at({36, 0}, {400, 100}), tail, withAlpha(color::White, 0.12f));
    ui::Image& preview = w.picture(stage, at({36, 0}, {400, 100}), tail);
    w.picture(stage, at({-200, 0}, Vec2(84)), f.city.kit<art::KiteDesigns>().pipas[1]).element().setAngle(90);

    std::vector<ui::Button*> lengths;
    for (int step = 1; step <= Steps; ++step)
        lengths.push_back(
            &w.textButton(page, Lengths.place(step), std::to_string(RabiPanel::ShortestTail + 2 * step))
                 .button);
    const art::OptionRow option = w.optionRow(page, at({0, -226}, {500, 80}));
    say(f.city, option.caption, {"Rabiola na raia", "Tail on the raia", "Cola en la raia"});
    option.face.color = theme::Ink; // Its word is red or green.
    return {{.fita = f.kite.ribbon,
             .cor = art::PaintColors,
             .gauge = w.progressBar(page, at({0, 16}, {500, 22})).bar,
             .preview = preview,
             .raiaStats = option.value},
            std::move(lengths),
            f.swatches(page, {{0, -90}, {6, 2}, Vec2(84)}, art::PaintColors),
            option.button};
}

// The length goes up before each binding, so the first button asks for ShortestTail + 2, just as
// addTailPage has written on it. Change the step in both places or the captions will be wrong.
void bindTailPage(const Fitting& f, const TailView& tail, RabiPanel& rules) {
    int links = RabiPanel::ShortestTail;
    for (ui::Button* button : tail.lengths) {
        links += 2;
        f.bind(*button, OP_N(rules, Sess, links));
    }
    for (int colour = 1; colour <= tail.colours.size(); ++colour)
        f.bind(tail.colours[colour], OP_N(rules, Cor, colour));
    f.bind(tail.option, OP(rules, RaiaRabi), Fitting::Toggle);
}

// Shows the first line's icon to begin with. The shop receives this image too and keeps it along
// with its own.
ui::Image& addLinePicture(const Fitting& f, ui::Element& page) {
    f.w.picture(page, at({0, 126}, Vec2(360)), f.w.sprites.glow, withAlpha(theme::Soft, 0.5f));
    f.caption(page, at({0, -40}, {480, 50}), {"Cor da linha", "Line colour", "Color del hilo"});
    return f.w.picture(page, at({0, 126}, Vec2(270)), f.city.kit<art::Tackle>().lineIcons[0]);
}

// The order is that of the pages. Each tab goes 98 below the last, from the number already made:
// -68, -166, -264, -362.
std::vector<art::IconButton> addTabs(const art::Widgets& w, ui::Element& panel) {
    std::vector<art::IconButton> tabs;
    for (const Icon icon : {Icon::Kite, Icon::Wind, Icon::Pencil, Icon::Reel})
        tabs.push_back(
            w.tab(panel, at(ui::anchor::TopLeft, {-50, -68 - 98 * float(tabs.size())}, Vec2(90)), icon));
    return tabs;
}

// On the camera's own object, so the light comes from wherever the eye is.
Light& addLamp(Camera& camera) {
    auto& lamp = camera.object().add<Light>(Light::Kind::Lamp);
    lamp.intensity = 0.5f;
    return lamp;
}

} // namespace

OutfitPanel buildOutfitPanel(const Fitting& f) {
    ui::Element& root = f.city.hud.layers.panels.child("OutfitPanel");
    root.hide();
    // Half the width, 270, and a margin of 30 put the panel's centre 300 from the screen's right
    // edge.
    ui::Element& panel = f.w.panel(root, at(ui::anchor::Right, {-30 - PanelSize.x / 2, -8}, PanelSize),
                                   withAlpha(theme::Panel, 0.96f));
    const std::vector<art::IconButton> tabs = addTabs(f.w, panel);
    // All pages share one spot, so no more than one should be shown at a time.
    const auto pages = Refs<ui::Element, RabiPanel::PageCount>::from([&](int) -> auto& {
        return panel.child("Page", at({0, 44}, {}));
    });
    const art::TextButton use =
        f.w.textButton(panel, at(ui::anchor::Bottom, {0, 62}, {400, 92}), Icon::Kite, theme::Good);
    say(f.city, use.text, {"Soltar pipa", "Fly it", "A volar"});

    Camera& camera = addCamera(f);
    const WheelView wheel = addWheel(f, pages[RabiPanel::KitePage]);
    const TailView tail = addTailPage(f, pages[RabiPanel::TailPage]);
    // The editor gets the eye itself, not the studio: it may move the eye, and KiteStudio makes up
    // for the change in height.
    buildEditorPage(f, pages[RabiPanel::EditorPage], camera.object());
    ui::Element& linePage = pages[RabiPanel::LinePage];

    Object& holder = f.city.scene.create("Outfit");
    // A bare component that does nothing by itself. It serves as a switch, which RabiPanel is
    // given and others can read through OutfitPanel.
    auto& wantsCamera = holder.add<Component>();
    auto& rules = holder.add<RabiPanel>(
        f.city.game,
        RabiPanel::Links{.packLj = pages,
                         .setOpt = Refs<ui::Image, RabiPanel::PageCount>::from([&](int page) -> auto& {
                             return f.highlight(tabs[page]);
                         }),
                         .tail = tail.links,
                         .camera = wantsCamera,
                         .pipAnim = f.kite.animator,
                         .pipaOri = f.kite.model,
                         .editor = f.kite.editor});
    // In the order of the tabs and pages. With more pages than operations, at() would throw
    // instead of reading past the end.
    const std::array turns{OP(rules, PipaInv), OP(rules, RabiInv), OP(rules, CriaInv), OP(rules, LinInv)};
    for (int page = 0; page < RabiPanel::PageCount; ++page) f.bind(tabs[page].button, turns.at(page));
    bindTailPage(f, tail, rules);

    return {.rules = rules,
            .wheel{root, wheel.selector, wheel.mark, use.button, wheel.count, addLamp(camera)},
            .slotPictures = Numbered<ui::Image, SlotCount>::from([&](int slot) -> auto& {
                return wheel.slots[slot - 1].icon;
            }),
            .slotButtons = Numbered<ui::Button, SlotCount>::from([&](int slot) -> auto& {
                return wheel.slots[slot - 1].button;
            }),
            .close = f.w.closeButton(panel).button,
            .linePicture = addLinePicture(f, linePage),
            .lineLooks = f.swatches(linePage, {{0, -164}, {6, 2}, Vec2(84)}, art::LineColors),
            .wantsCamera = wantsCamera};
}

} // namespace scenes
