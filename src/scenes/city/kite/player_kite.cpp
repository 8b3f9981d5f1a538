/*
 * Puts together the player's kite: the objects of the rig, the rules that run on them, and the HUD
 * and camera that go with them. `addTackle` makes the bare rig, and each later helper gathers
 * references into a `Links` and adds one component with it. The sink, the meeting point, the knot
 * and the axes of the rivals' rigs are made once in `buildPlayerKite`, used by the player's own
 * parts, and returned in `Sky` for the rigs to share. Order matters throughout, since a part can
 * only be linked to what already exists.
 */
#include "scenes/city/kite/player_kite.h"

#include "art/kites/kite_animator.h"
#include "art/sound/sounds.h"
#include "art/ui/theme.h"
#include "game/kite/cam_pipa.h"
#include "game/kite/contest.h"
#include "scenes/city/kite/kite_hud.h"
#include "scenes/city/kite/rig_parts.h"
#include "scenes/city/layout.h"

namespace scenes {
namespace {

using namespace game;
namespace theme = art::theme;

/// The stretch of the line that tails tangle with, in metres on a kite of scale 1, and its radius. At this
/// length a player among all ten rivals meets about one and a half tangles a minute (measure-tangles).
constexpr float TipLength = 1.7f;
constexpr float TipRadius = 0.2f;
/// How far under the flying ground loose kites make for. Deeper brings them down sooner, and farther off.
constexpr float SinkDepth = 150;
/// From the player's hand.
constexpr Vec3 SideViewpoint{-5, 7, -9};

constexpr Linha::Colours LineColours{.whole = theme::Good,
                                     .worn{rgb(0x9BD640), rgb(0xF2D530), rgb(0xFF9330), theme::Bad},
                                     .text = color::White,
                                     .textLost = rgb(0xFFB0B0),
                                     .track = withAlpha(theme::Ink, 0.85f),
                                     .trackLost = rgb(0x8C1C2B, 0.9f)};

/// Keeps its object under the flying ground of the player's area.
class Sink : public Component {
public:
    // The save is kept by reference, so a change of area is picked up at the next step. It must
    // outlive this component.
    Sink(Object& object, const SaveState& save) : Component(object), save_(save) {}

    void fixedStep(float) override {
        // Set afresh from the area at each step, so nothing else can move the object for long.
        // Ground at a height of 20 would put it at -130.
        object().setPosition(layout::area(save_.playerArea).ground.position - axis::Up * SinkDepth);
    }

private:
    const SaveState& save_;
};

/// Keeps the stretch of line that tails tangle with as long, in kite sizes, as the kite is drawn, since the
/// tails that it meets are drawn so too.
class TipReach : public Component {
public:
    TipReach(Object& object, const Object& sails) : Component(object), sails_(sails) {}

    // Local -z runs from the kite point back toward the hand. At a drawn scale of 2 the end sits
    // 3.4 metres back. Only x is read, which relies on the sails being scaled evenly.
    void fixedStep(float) override { object().setLocalPosition({0, 0, -TipLength * sails_.localScale().x}); }

private:
    // The object that `art::Looming` is put on, whose scale is read anew at each step.
    const Object& sails_;
};

/// What the player's rig is made of, before the rules are put on it.
struct Tackle {
    /// Carries the rules that have no object of their own.
    Object& group;
    Axis axis;
    Assembly assembly;
    // One trigger on the assembly's object, handed to both the reel and the body.
    BoxCollider& box;
    art::Reel reel;
    // Also holds `baseLin`, the point at the finger from which `addLine` draws the line.
    ReelHands::Links hands;
};

// Each step feeds the next: the assembly hangs on the axis's point, and the hands need the person,
// the reel, the axis and the kite's animator. `addHands` also hides the reel, so the rig starts
// without one in view.
Tackle addTackle(const City& city) {
    const Axis axis = addAxis(city.scene, "My");
    const Assembly assembly = addAssembly(city, axis, "MyFullDock", "MeuClone");
    const art::Person& person = city.player.person;
    const art::Reel reel = art::addReel(person.sockets.carrMao[1], city.library);
    reel.renderer.layers = view::Player;
    return {.group = city.scene.create("PlayerKite"),
            .axis = axis,
            .assembly = assembly,
            .box = assembly.object.add<BoxCollider>(Vec3(1, 1, 0.5f), Touch::Trigger, filter::Kite),
            .reel = reel,
            .hands = addHands(person, reel, axis, assembly.animator)};
}

// The clip may be empty: `addReel` makes one source with no clip at volume 0, and passes the pull
// and steer sounds beside it.
AudioSource& addLoop(Object& object, ClipRef clip, float volume) {
    auto& source = object.add<AudioSource>(std::move(clip));
    source.loop = true;
    source.volume = volume;
    return source;
}

// Two sticks are joined here: `viewGo` belongs to the one that looks around, and the rest to the
// one that steers. `box` is the steering stick's base, unlike the `box` of `Eixo::Links`, which is
// the kite's collider.
Eixo::Sticks sticksOf(const Sticks& sticks) {
    const StickView& steering = sticks.steering;

    return {.viewGo = sticks.kiteLook.area,
            .desbGo = steering.area,
            .box = steering.base,
            .joyDesb = steering.handle,
            .baseImage = steering.baseImage,
            .handleImage = steering.handleImage,
            .rest = stick::Rest,
            .fadedBase = stick::FadedBase,
            .fadedHandle = stick::FadedHandle,
            .blocked = withAlpha(stick::Rest, 0.15f)};
}

Eixo::Tangle tangleOf(const City& city, const KiteHud::Tug& tug, const std::vector<Axis>& axes,
                      Object& meeting) {
    // Rigs count from 1 and the vector from 0, so rig 1 reads `axes[0]`. All `RigCount` axes must
    // be in place before this call. The references lead to scene objects and not into the vector,
    // so it can be moved away later.
    return {.eixoBot = Numbered<Object, RigCount>::from([&](int n) -> Object& { return axes[n - 1].pivot; }),
            .air =
                Numbered<const Object, RigCount>::from([&](int n) -> Object& { return axes[n - 1].point; }),
            .embP = meeting,
            .embPack = tug.pack,
            .barDuel = tug.bar,
            .marker = tug.marker,
            .hint = tug.hint,
            .hintArrow = tug.hintArrow,
            .separation = city.effects.paperBurst,
            .drawnScale = [](Vec3 at) { return art::loomingScale(at.y - layout::StreetLevel); }};
}

Eixo& addReel(const City& city, const Tackle& tackle, const KiteHud& hud, const Eixo::Tangle& tangle) {
    const auto& sounds = city.kit<art::Sounds>();
    // It sits on the pivot that it is also given as `eixoIni`, with the kite point as the far end.
    auto& eixo = tackle.axis.pivot.add<Eixo>(
        city.game, Eixo::Links{.eixoIni = tackle.axis.pivot,
                               .eixoFim = tackle.axis.point,
                               .hands = tackle.hands,
                               .box = tackle.box,
                               .cctr = city.player.capsule,
                               .btn = hud.buttons,
                               .sticks = sticksOf(city.hud.sticks),
                               .jardHud = hud.gauge,
                               .sound{.aud = addLoop(tackle.group, {}, 0),
                                      .pull = sounds.linePull,
                                      .steer = sounds.lineSteer,
                                      .drum = addLoop(tackle.group, sounds.reelWhirr, 0.5f)},
                               .tangle = tangle});
    // Has to follow the creation of the `Eixo`, since the handlers call into it.
    bindReel(city, hud, eixo);
    return eixo;
}

Linha& addLinha(const City& city, const Line& line, const Tackle& tackle, const KiteHud& hud) {
    const auto& sounds = city.kit<art::Sounds>();
    // Shares the line's object with its collider, ribbon and `CutLine`, which `addLine` has put
    // there already. The tug's bar is the same image that the reel gets through its tangle.
    return line.object.add<Linha>(
        city.game, Linha::Links{.shape = line.shape,
                                .cols = line.collider,
                                .mat = line.material,
                                .carrLin = tackle.reel.thread,
                                .linCor{art::LineColors.begin(), art::LineColors.end()},
                                .barDuel = hud.tug.bar,
                                .display = hud.line,
                                .cor = LineColours,
                                .sound{line.object.add<AudioSource>(), sounds.cutWon, sounds.cutLost},
                                .friendlyTouch = city.effects.glint});
}

ColPoint& addTip(const City& city, const Axis& axis, const Object& sails, Object& knot) {
    // Starts at the length for scale 1, and `TipReach` corrects it from the first step on.
    Object& tip = axis.point.child("LineTip", {0, 0, -TipLength});
    tip.add<TipReach>(sails);
    // Strung between two objects and not fixed points, so it stretches as `TipReach` moves the
    // tip. It is made before the `ColPoint`, which links to it.
    auto& sensor = tip.add<ChainCollider>(std::vector<Knot>{tip, axis.point}, TipRadius, filter::LineTip);
    return tip.add<ColPoint>(
        city.game, ColPoint::Links{.sensor = sensor, .pivoEmbol = knot, .sparks = city.effects.sparks});
}

Pipa& addBody(const City& city, const Tackle& tackle, const Object& sink) {
    auto& thud = tackle.group.add<AudioSource>(city.kit<art::Sounds>().kiteCrash);
    // The dust comes first, at the given pose, and then the thud, which ignores the pose. `thud`
    // refers to the component on the group, not to a local, so the capture stays good after this
    // function returns.
    const Spawner crash = together(city.effects.dust, [&thud](const Pose&) { thud.play(); });
    return tackle.assembly.object.add<Pipa>(
        city.game, tackle.assembly.parts(tackle.axis, sink),
        Pipa::Links{.pipCol = tackle.box, .inp = city.player.input, .groundHit = crash});
}

// Both outlines are passed, each with its mesh and skin data, along with the top of the bridle.
// The caller takes the sliders from the returned component.
PipaSail& addSail(const City& city, Object& editor, const art::ShapeableKites& kites, const Tackle& tackle) {
    return tackle.group.add<PipaSail>(city.game,
                                      PipaSail::Links{.editor = editor,
                                                      .pipa{kites.pipa, kites.pipaSkin, kites.vPipaSkin},
                                                      .raia{kites.raia, kites.raiaSkin, kites.vRaiaSkin},
                                                      .cabreUp = tackle.assembly.bridleTop});
}

void addCamera(const City& city, const Tackle& tackle, const Object& meeting, const Object& duelFocus) {
    const ViewCamera& view = city.cameras.kite;
    // The camera hangs on this pivot and the pivot on the anchor, so turning the pivot swings the
    // camera about it. The anchor is passed separately as `camB`, which lets the two be moved
    // independently.
    Object& pivot = view.anchor.child("KiteCameraPivot");
    view.camera.object().dockTo(pivot);
    // The side view is a child of the mount, which follows the hand's position but not its
    // turning, so the viewpoint keeps its direction when the player turns.
    pivot.add<CamPipa>(city.game,
                       CamPipa::Links{.camB = view.anchor,
                                      .mouseH = pivot,
                                      .cam = view.camera,
                                      .targets{.kite = tackle.assembly.object,
                                               .tgT2 = meeting,
                                               .locked = city.player.person.sockets.head,
                                               .lockedInDuel = duelFocus,
                                               .side = tackle.axis.mount.child("SideView", SideViewpoint)},
                                      .eu = city.player.root,
                                      .joy = city.hud.sticks.kiteLook.handle,
                                      .posP = view.post,
                                      .exTela = city.hud.slowMotionOverlay});
}

} // namespace

PlayerKite buildPlayerKite(const City& city) {
    // Comes before the rig, since the reel and the line are given its elements when they are
    // created.
    const KiteHud hud = buildKiteHud(city);
    const Tackle tackle = addTackle(city);
    const Assembly& assembly = tackle.assembly;
    // Has no position of its own until `Sink` runs its first fixed step.
    Object& sink = city.scene.create("KiteSink");
    sink.add<Sink>(city.game.state.save);
    // The meeting point is free in the scene, while the knot hangs on the player's kite point and
    // moves with it.
    Object& meeting = city.scene.create("TangleMeeting");
    Object& knot = tackle.axis.point.child("TangleKnot");
    std::vector<Axis> axes;
    // Must finish before `tangleOf` reads the vector. Pushing in order is what gives rig n the
    // entry n - 1.
    for (int number = 1; number <= RigCount; ++number)
        axes.push_back(addAxis(city.scene, nameOf(rigNumbered(number))));

    Eixo& reel = addReel(city, tackle, hud, tangleOf(city, hud.tug, axes, meeting));
    // Both end colours are clear, so the player's cut line fades out to nothing. `cutLin` comes
    // from the game's shared state.
    const LineKind kind{.tag = MyLin,
                        .cutLabel = "Linha",
                        .contacts = filter::PlayerLine,
                        .cutLin = city.game.state.linha.cutLin,
                        .color = color::White,
                        .faded = color::Clear,
                        .afterCut = color::Clear,
                        .minPixels = 2.8f};
    // Needs `baseLin` from the hands and the bridle from the assembly, so it follows `addTackle`.
    const Line line = addLine(city, kind, tackle.axis, tackle.hands.baseLin, assembly, sink);

    // Under the sails, so that the editor's models take their scale and vanish when the kite is
    // hidden.
    Object& editor = assembly.sails.object.child("OwnKites");
    editor.hide();
    const art::ShapeableKites shapeable = art::addShapeableKites(editor, city.library);
    // The same material goes to the tail and into the result, which lets the caller recolour the
    // tail.
    const MaterialRef ribbon = art::makeRibbon(city.library, art::PaintColors[5]);
    // Moves with the player, 14 above the root.
    Object& duelFocus = city.player.root.child("DuelFocus", {0, 14, 0});
    addCamera(city, tackle, meeting, duelFocus);
    city.player.wallSensor.add<ExCol>(city.game);

    // The remaining components are created inside this list, which runs from top to bottom: the
    // line's rules, then the body, the tail, the contact sensor and the sail. The axes are moved
    // out in the last entry, after their last use here.
    return {.reel = reel,
            .line = addLinha(city, line, tackle, hud),
            .body = addBody(city, tackle, sink),
            .tail =
                assembly.object.add<Rabi>(city.game, addTail(tackle.group, assembly.tailRoot, Rabi::MostLinks,
                                                             assembly.sails.object, ribbon)),
            .contactSensor = addTip(city, tackle.axis, assembly.sails.object, knot),
            .assembly = assembly.object,
            .kite = assembly.kite,
            .animator = assembly.animator,
            .model = assembly.sails.model,
            .design = assembly.sails.design,
            .editor = editor,
            .shapeable = shapeable,
            .bridleSliders = addSail(city, editor, shapeable, tackle).sli,
            .landed{assembly.copy.clone, assembly.copy.mat},
            .ribbon = ribbon,
            .handReel = tackle.reel,
            .strengthText = hud.line.hpHub,
            .shieldText = hud.shieldText,
            .winsText = hud.line.wins,
            .lossesText = hud.line.losses,
            .linePanel = hud.line.panel,
            .viewButton = hud.view,
            .controls{hud.buttons.give, hud.buttons.reelIn, hud.buttons.pull,
                      *hud.buttons.spin.image.element().parent(), hud.buttons.walk},
            .duelFocus = duelFocus,
            .sky{std::move(axes), line.shape.col, meeting, knot, sink}};
}

} // namespace scenes
