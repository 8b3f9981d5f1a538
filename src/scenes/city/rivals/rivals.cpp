/*
 * Builds the computer-flown kites, each on its own axis of the sky, and the rivals who stand in
 * the city and fly them. Both public functions make a rig the same way: the kite first, then the
 * reel and hands, the flying rules, the line, the tail and the marker, since the later pieces hold
 * on to the earlier ones. A duellist's rig then gains a glowing trail. A rival instead gains a
 * zone for challenges and a second copy of the kite, which the player's line can catch. Rig
 * numbers start at 1, but the axes they pick count from 0.
 */
#include "scenes/city/rivals/rivals.h"

#include "art/sound/sounds.h"
#include "art/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "game/rivals/rig_bot.h"
#include "game/rivals/rig_catch.h"
#include "game/rivals/rig_eixo.h"
#include "game/rivals/rig_guia.h"
#include "game/rivals/rig_lin.h"
#include "game/rivals/rig_marker.h"
#include "game/rivals/rig_rabi.h"
#include "game/rivals/rig_trail.h"
#include "game/state/tags.h"
#include "scenes/city/kite/rig_parts.h"
#include "scenes/city/layout.h"

namespace scenes {
namespace {

using namespace game;
namespace theme = art::theme;

/// On a short line a flyer mostly lets the kite out, and on a long one mostly brings it in.
using enum ReelAction;
// Repeated entries act as weights. Under an even draw, GiveLine comes up three times in eight
// here, and ReelIn two times in four on a long line. Adding or removing an entry therefore shifts
// the odds of all the others.
constexpr std::array ShortLineActions{Hold, Pull, Steer, Steer, Spin, GiveLine, GiveLine, GiveLine};
constexpr std::array LongLineActions{Hold, Pull, ReelIn, ReelIn};

/// Metres: how near to a tail the player's line tangles, and how near to a loose kite's sail or tail it
/// catches it. With the line's own radius, the latter is about half the width of a tail at its largest.
constexpr float SnareRadius = 0.2f;
constexpr float CatchRadius = 0.25f;
constexpr float ChallengeRadius = 2.2f;

// The layer that the shape is on comes first, then the layers it meets. The body meets the player
// and vehicles, and the zone below meets only the player's sensor.
constexpr ContactFilter Body{layer::Person, layer::PlayerBody | layer::Vehicle};
constexpr ContactFilter ChallengeZone{layer::Zone, layer::PlayerSensor};

/// No blues, which the sky would swallow, and neither the white line nor the red tail that the player starts
/// with.
constexpr std::array LineDyes{rgb(0xFFE53B), rgb(0xFFA63F), rgb(0xFF6B5E), rgb(0xFF8FC6), rgb(0xB4F24E)};
// Seven ribbons against five lines, each picked by the rig's number modulo the size of its list.
// Rigs 1 and 6 share a line dye and rigs 1 and 8 a ribbon dye, but no two rigs share both until
// their numbers are 35 apart.
constexpr std::array RibbonDyes{rgb(0xFFD92E), rgb(0x3DD65F), rgb(0xFF8F1F), rgb(0xFF70B8),
                                rgb(0xA661F5), rgb(0xFFFFFF), rgb(0x3A3A47)};

// The duelling colour is also the glow of the trail behind the Fnd rig, so a change here shows in
// both places.
constexpr RigMarker::Colours MarkerColours{.inView = withAlpha(color::White, 0.42f),
                                           .onLine = theme::Bad,
                                           .cut = theme::Good,
                                           .duelling = rgb(0xFF6FD0)};

/// A rig with what only its catch and its trail need of it.
struct Flown {
    // The tail is a reference to a component that the scene holds, so this may be passed about and
    // dropped once the catch or the trail is built.
    KiteRig rig;
    Assembly assembly;
    LineRenderer& tail;
    MaterialRef ribbon;
};

// The pipas come first and the raias follow in the same list. With three pipas, for example, index
// 3 would be the first raia, so adding a pipa moves the index of every raia.
std::vector<TextureRef> allDesigns(const art::KiteDesigns& designs) {
    std::vector<TextureRef> all(designs.pipas.begin(), designs.pipas.end());
    all.insert(all.end(), designs.raias.begin(), designs.raias.end());
    return all;
}

// Runs from the flyer's hand to the kite. The dye serves three times: as the line's colour, as its
// colour after a cut, and with no alpha as the colour it fades to.
void addRigLine(const City& city, const Sky& sky, Rig rig, const Object& hand, const Assembly& assembly) {
    const Color dye = LineDyes[numberOf(rig) % LineDyes.size()];
    const LineKind kind{.tag = nameOf(rig),
                        .cutLabel = labelOf(rig, "col"),
                        .contacts = filter::Line,
                        .cutLin = city.game.state.rig(rig).lin.cutLin,
                        .color = dye,
                        .faded = withAlpha(dye, 0),
                        .afterCut = dye,
                        .minPixels = 2};
    // Rig 1 takes axes[0], rig 2 takes axes[1] and so on. A rig numbered 0 would read before the
    // start of the axes.
    const Line line = addLine(city, kind, sky.axes[numberOf(rig) - 1], hand, assembly, sky.sink);
    line.object.add<RigLin>(city.game, rig, line.shape);
}

// Returns the renderer of the ribbon, because the catch needs the flying tail as well as its own.
LineRenderer& addRigTail(const City& city, const Sky& sky, Rig rig, const Assembly& assembly,
                         const MaterialRef& ribbon) {
    // The tail's object hangs from the axis's point and not from the kite. What ties it to the
    // kite is the tail root handed to addTail.
    Object& object = sky.axes[numberOf(rig) - 1].point.child(labelOf(rig, "Tail"));
    object.tag = nameOf(rig);
    const LinkChain::Links tail =
        addTail(object, assembly.tailRoot, RigRabi::LinkCount, assembly.sails.object, ribbon);
    // Through the very points that the ribbon is drawn through, from the root to the end.
    auto& snare = object.add<ChainCollider>(tail.linR.points, SnareRadius, filter::Tail);
    // The rules get the snare along with the links, so the drawn tail and the collider that
    // tangles the player's line are under one component.
    object.add<RigRabi>(
        city.game, rig,
        RigRabi::Links{.tail = tail, .snare = snare, .pipOri = assembly.kite, .pivoEmbol = sky.knot});
    return tail.linR;
}

/// Outside the rig's group, so that it goes off the screen when the group is hidden.
void addMarker(const City& city, Rig rig, const Object& kite, const ui::Element& panel) {
    const auto& w = city.kit<art::Widgets>();
    // The pin is a picture on the HUD's marker layer. The component that drives it goes on an
    // object of its own in the scene, which is why two objects are made for each rig.
    ui::Image& pin = w.picture(city.hud.layers.markers, art::at({}, Vec2(58)), w.sprites.kitePin);
    pin.element().object().name = labelOf(rig, "MarkerPin");
    city.scene.system<ui::Canvas>().keepClear(pin.element());
    city.scene.create(labelOf(rig, "Marker"))
        .add<RigMarker>(city.game, rig,
                        RigMarker::Links{.hudImg = pin,
                                         .myCam = city.cameras.kite.camera,
                                         .alvo = kite,
                                         .myT = city.player.root,
                                         .foraFoco{0, 4, 0},
                                         .bord = 0.045f,
                                         .keepOff = &panel,
                                         .cor = MarkerColours});
}

// The flyer and the person are passed in already built, because a rival's are made here and a
// duellist's elsewhere. The player's kite must exist too, since the rig's rules keep links to it.
Flown addRig(const City& city, const PlayerKite& playerKite, Rig rig, Object& flyer,
             const art::Person& person) {
    const Sky& sky = playerKite.sky;
    const int number = numberOf(rig);
    const Axis& axis = sky.axes[number - 1];
    Object& group = city.scene.create(labelOf(rig, "Rig"));
    // Moves the whole mount under the rig's group before anything is hung on the axis, so that
    // hiding the group hides the kite, the line's end and the tail together.
    axis.mount.setParent(&group);

    const Assembly assembly = addAssembly(city, axis, labelOf(rig, "FullDock"), labelOf(rig, "PipClone"));
    const art::Reel reel =
        art::addReel(person.sockets.carrMao[1], city.library, number, art::PaintColors[number]);
    // The reel is small in the hand, so it is drawn only within 30 metres and casts no shadow.
    reel.renderer.viewDistance = 30;
    reel.renderer.castsShadow = false;
    const ReelHands::Links hands = addHands(person, reel, axis, assembly.animator);
    axis.point.add<RigGuia>(city.game, rig, playerKite.assembly);
    // Gets both ends of the contest: this rig's axis, hands and flyer, and the player's kite with
    // the sky's meeting point. The two action lists are what it chooses its moves from.
    axis.pivot.add<RigEixo>(city.game, rig,
                            RigEixo::Links{.eixoA = axis.pivot,
                                           .eixoZ = axis.point,
                                           .hands = hands,
                                           .bot = flyer,
                                           .botRend = person.renderer,
                                           .euPip = playerKite.assembly,
                                           .embP = sky.meeting,
                                           .actVai = ShortLineActions,
                                           .actVem = LongLineActions});
    // Starts at the hands' baseLin, so the hands have to be made before the line.
    addRigLine(city, sky, rig, hands.baseLin, assembly);

    assembly.object.add<SphereCollider>(0.35f, Touch::Trigger, filter::Kite);
    auto& body = assembly.object.add<RigPip>(city.game, rig, assembly.parts(axis, sky.sink),
                                             RigPip::Links{.tex = allDesigns(city.kit<art::KiteDesigns>()),
                                                           .anim = assembly.animator,
                                                           .sail = assembly.sails.model});
    const MaterialRef ribbon = art::makeRibbon(city.library, RibbonDyes[number % RibbonDyes.size()]);
    LineRenderer& tail = addRigTail(city, sky, rig, assembly, ribbon);
    addMarker(city, rig, assembly.kite, playerKite.linePanel);
    // Pairs the group and body with the landed copy that the assembly made. The assembly, tail and
    // ribbon go along for the catch or the trail.
    return {{group, body, {assembly.copy.clone, assembly.copy.mat}}, assembly, tail, ribbon};
}

/// Round the sail from its foot, where the tail hangs, back to its foot: near enough the rim of either cut
/// of sail. In the sail's frame, on a kite of scale 1.
constexpr std::array<Vec2, 7> SailRim{
    {{0, -0.52f}, {0.3f, -0.25f}, {0.5f, 0.06f}, {0, 0.47f}, {-0.5f, 0.06f}, {-0.3f, -0.25f}, {0, -0.52f}}};

/// Along a copy's sail and its tail, for the player's line to meet wherever the copy is drawn.
ChainCollider& addCatchSensor(Object& sensor, Object& sail, const LinkChain::Links& copy) {
    // The seven rim knots come first, and the last of them is at the foot again, where the tail
    // hangs. The tail's knots can then follow in the same chain without a stray segment across the
    // sail.
    std::vector<Knot> knots;
    for (int k = 0; k < int(SailRim.size()); ++k)
        knots.emplace_back(sail.child("Rim", Vec3(SailRim[k], art::kite::SailDepth)));
    // The knots are children of the sail or belong to the tail's links, so the sensor moves with
    // the copy and needs no update of its own.
    std::ranges::copy(knotsOf(copy.rest, 0, copy.rest.size() - 1), std::back_inserter(knots));
    return sensor.add<ChainCollider>(std::move(knots), CatchRadius, filter::Catch);
}

// Both objects are made at the top of the scene and not in the rig's group, so a caught kite can
// still slide down the player's line while the group is hidden.
KiteCopy addCatch(const City& city, const Sky& sky, Rig rig, const Flown& flown) {
    const auto& sounds = city.kit<art::Sounds>();
    Object& copy = city.scene.create(labelOf(rig, "CloneAp"));
    copy.add<SphereCollider>(1.0f, Touch::Trigger, filter::CaughtKite);
    const Sails sails = addSails(city, copy);
    Object& sensor = city.scene.create(labelOf(rig, "Catch"));
    // Has the same number of links and the same ribbon as the flying tail, so the copy can stand
    // in for it. The sail's design is matched through the two design links below.
    const LinkChain::Links chain = addTail(sensor, copy, RigRabi::LinkCount, sails.object, flown.ribbon);
    sensor.add<RigCatch>(city.game, rig,
                         RigCatch::Links{.sensor = addCatchSensor(sensor, sails.object, chain),
                                         .linT = sky.playerLine,
                                         .sail = flown.assembly.sails.object,
                                         .tail = flown.tail,
                                         .rabC = chain,
                                         .pipApRot = sails.object,
                                         .cai = sky.sink,
                                         .design = flown.assembly.sails.design,
                                         .copyDesign = sails.design,
                                         .tear = city.effects.paperBurst,
                                         .landing = together(city.effects.dust, city.effects.paperBurst),
                                         .aud = sensor.add<AudioSource>(sounds.kiteCaught)});
    return {copy, sails.design};
}

// Places the person first, then the rig in their hands, and last the catch, which reads the sail,
// tail and ribbon of that rig.
Rival addRival(const City& city, const PlayerKite& playerKite, Rig rig) {
    const int number = numberOf(rig);
    std::array<Pose, AreaCount> spots;
    // Areas count from 1 and the array from 0, so area 1 fills spots[0]. Every area must have a
    // spot for this rival's number.
    for (int area = 1; area <= AreaCount; ++area)
        spots[area - 1] = layout::area(area).rivals[number - 1].pose();

    Object& root = city.scene.create(nameOf(rig));
    root.tag = tag::Bot;
    // The rival starts at the spot of area 1. The rules hold the whole list for the other areas.
    root.setPose(spots.front());
    const art::Person person = art::addPerson(root, city.library, art::cast::rival(number), art::Role::Rival);
    // The box is 1.7 high and its centre is 0.85 up, so it stands on the ground at the root's
    // feet.
    auto& solid = root.add<BoxCollider>(Vec3(0.55f, 1.7f, 0.55f), Touch::Solid, Body, Vec3(0, 0.85f, 0));
    root.add<RigBot>(city.game, rig,
                     RigBot::Links{.anim = person.animator, .botCol = solid, .arenaTgt = spots});
    auto& zone = root.child(labelOf(rig, "Challenge"), {0, 1, 0})
                     .add<SphereCollider>(ChallengeRadius, Touch::Trigger, ChallengeZone);

    const Flown flown = addRig(city, playerKite, rig, root, person);
    return {person, zone, flown.rig.landed, addCatch(city, playerKite.sky, rig, flown)};
}

} // namespace

// Makes no person, challenge zone or catch: the caller brings the flyer, and such a kite has a
// landed copy but none that slides down the line.
KiteRig buildDuellistRig(const City& city, const PlayerKite& playerKite, Rig rig, Object& flyer,
                         const art::Person& person) {
    const Flown flown = addRig(city, playerKite, rig, flyer, person);
    const Color glow = rig == Rig::Fnd ? MarkerColours.duelling : theme::Accent;
    // Added light, since paint turns muddy as it fades into the sky.
    const RibbonStyle style{
        .material = makeMaterial({.color = glow, .shading = Shading::Unlit, .blend = Blend::Additive}),
        .width = 0.4f};
    // The trail is on the kite, so that it is drawn where the kite has been, while the rules that
    // work it are on the rig's group.
    auto& trail = flown.assembly.kite.add<TrailRenderer>(style, RigTrail::FullSeconds);
    flown.rig.group.add<RigTrail>(city.game, rig, trail);
    return flown.rig;
}

std::vector<Rival> buildRivals(const City& city, const PlayerKite& playerKite) {
    std::vector<Rival> rivals;
    // Rival 1 is at index 0, so a caller finds rival n at n - 1.
    for (int number = 1; number <= RivalCount; ++number)
        rivals.push_back(addRival(city, playerKite, rigNumbered(number)));
    return rivals;
}

} // namespace scenes
