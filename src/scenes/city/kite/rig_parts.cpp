/*
 * Builds the pieces from which a kite's rig is put together, without the rules of flight. The
 * objects nest: mount, pivot, kite point, assembly, kite, sails, with the bridle and the tail's
 * root under the sails so that they scale with the drawn kite. An axis comes first, then the
 * assembly on its point, then the hands, and last the line, which runs from hand to bridle and
 * brings its cut pieces with it. The tail is separate, and needs only a root and the sails.
 */
#include "scenes/city/kite/rig_parts.h"

#include "art/kites/kite_animator.h"
#include "engine/scene/follower.h"
#include "scenes/city/layout.h"

namespace scenes {
namespace {

/// Against other lines, in metres.
constexpr float LineRadius = 0.2f;
// Four millimetres would be lost from sight at a kite's distance, which is why the ribbon's style
// also carries `minPixels`.
constexpr float LineWidth = 0.004f;
/// Metres, on a kite of scale 1.
constexpr float TailSpacing = 0.24f;
constexpr float TailWidth = 0.2f;
/// Where landed copies wait, out of the player's reach.
constexpr Vec3 CopyParking{1, 1, 1};

// Takes its arguments by value, so that one style can serve several ribbons.
LineRenderer& addRibbon(Object& object, std::vector<Knot> points, RibbonStyle style) {
    auto& renderer = object.add<LineRenderer>(std::move(points), std::move(style));
    renderer.castsShadow = false;
    return renderer;
}

game::KiteBody::LandedCopy addLandedCopy(const Workshop& workshop, std::string name) {
    // Thicker than the paper, so that it cannot drop through a roof in one step.
    constexpr Vec3 Size{0.9f, 0.9f, 0.3f};
    Object& clone = workshop.scene.create(std::move(name), CopyParking);
    // A material of its own, so the copy's design can be set without touching the kite in flight.
    const MaterialRef design = art::makeKitePaper(workshop.kit<art::KiteDesigns>().none);
    // Shifted by the kite's centre, so that the model's middle lies on the object's origin, about
    // which the box is placed.
    art::addKite(clone.child("Model", -art::kite::Centre), workshop.library, design);
    auto& body = clone.add<RigidBody>(0.2f);
    body.setDrag(0.6f);
    return {clone, clone.add<BoxCollider>(Size, Touch::Solid, filter::LandedKite), body, design};
}

// Makes what is seen of a line once it is cut: two loose pieces, drawn with the whole line's
// material. That material is also passed as `mat`, so fading it fades them all.
void addCutLine(const City& city, const Line& line, const LineKind& kind, const RibbonStyle& style,
                const Assembly& assembly, const Object& sink) {
    constexpr int Points = game::CutLine::PiecePoints;
    // The first half belongs to the hand's piece and the second to the kite's. If `PiecePoints`
    // were 5, points 0 to 4 would make the first and 5 to 9 the second.
    const auto cutP =
        Refs<Object, 2 * Points>::from([&](int) -> Object& { return city.scene.create("CutPoint"); });
    const std::vector<Knot> all = knotsThrough(cutP);
    std::vector kiteSide(all.begin() + Points, all.end());
    // One knot more than the other piece has, so that this one ends at the kite and stays tied to
    // it.
    kiteSide.emplace_back(assembly.object);
    line.object.add<game::CutLine>(
        city.game, kind.cutLabel,
        game::CutLine::Links{.cutLin = kind.cutLin,
                             .cols = line.collider,
                             .linT = line.shape.linT,
                             .pipT = line.shape.eixoFim,
                             .cutP = cutP,
                             .cai = sink,
                             .linCutA = addRibbon(line.object, {all.begin(), all.begin() + Points}, style),
                             .linCutB = addRibbon(line.object, kiteSide, style),
                             .mat = line.material,
                             .corFade = kind.faded,
                             .corEnd = kind.afterCut,
                             .parting = city.effects.cutSparks});
}

} // namespace

// The kite point starts one unit ahead of the pivot. Turning the pivot swings it around the hand,
// and moving it along its direction changes the distance.
Axis addAxis(Scene& scene, const std::string& name) {
    Object& mount = scene.create(name + "Mount");
    Object& pivot = mount.child(name + "Pivot");
    return {mount, pivot, pivot.child(name + "KitePoint", axis::Forward)};
}

Sails addSails(const Workshop& workshop, Object& parent) {
    Object& sails = parent.child("Sails");
    // On the sails and not on their parent, so the assembly, with its collider, keeps its own
    // scale.
    sails.add<art::Looming>(layout::StreetLevel);
    const MaterialRef design = art::makeKitePaper(workshop.kit<art::KiteDesigns>().none);
    MeshRenderer& model = art::addKite(sails.child("Model"), workshop.library, design);
    model.castsShadow = false;
    return {sails, model, design};
}

Assembly addAssembly(const Workshop& workshop, const Axis& axis, std::string name, std::string copyName) {
    Object& object = axis.point.child(std::move(name));
    Object& kite = object.child("Kite");
    const Sails sails = addSails(workshop, kite);
    // Sets kites out of step with one another without random numbers: with 342 objects in the
    // scene the phase is 42. Rigs built exactly 100 objects apart would get the same one.
    const auto phase = static_cast<float>(workshop.scene.objects().size() % 100);
    return {.object = object,
            .kite = kite,
            .sails = sails,
            .animator = sails.object.add<art::KiteAnimator>(sails.model, phase),
            .bridleTop = sails.object.child("BridleTop", art::kite::UpperBridle),
            .bridleFoot = sails.object.child("BridleFoot", art::kite::LowerBridle),
            .tailRoot = sails.object.child("TailRoot", art::kite::TailPoint),
            .copy = addLandedCopy(workshop, std::move(copyName))};
}

game::ReelHands::Links addHands(const art::Person& flyer, const art::Reel& reel, const Axis& axis,
                                Animator& kite) {
    const art::Sockets& sockets = flyer.sockets;
    // The line is drawn from the same finger that the mount follows below. With different fingers,
    // the drawn line would start away from the axis it belongs to.
    Object& baseLin = sockets.dedo[2].child("LineStart");
    axis.mount.add<Follower>(sockets.dedo[2]);
    // Hidden through its root, which is passed on as `carr` so that it can be shown again.
    reel.root.hide();
    return {.body = flyer.animator,
            .pipAnim = kite,
            .baseLin = baseLin,
            .dedo = sockets.dedo[1],
            .carr = reel.root,
            .carrGir = reel.drum,
            .carrWinding = sockets.carrMao[0],
            .carrResting = sockets.carrMao[1]};
}

Line addLine(const City& city, const LineKind& kind, const Axis& axis, const Object& hand,
             const Assembly& assembly, const Object& sink) {
    Object& frame = axis.mount.child(kind.tag + "Frame");
    std::vector<Vec3> straight;
    // One point more than there are segments, evenly from 0 to 1 along z. With 10 segments, point
    // 3 is at 0.3. Without the cast the division would be of integers, and every point but the
    // last would be 0.
    for (int k = 0; k <= game::LineSegments; ++k) straight.emplace_back(0, 0, float(k) / game::LineSegments);
    auto& points = frame.add<Polyline>(std::move(straight));
    Object& object = axis.mount.child(kind.tag + "Line");
    object.tag = kind.tag;
    std::vector<Knot> drawn = knotsOf(points, 0, game::LineSegments);
    // Takes its copy of the knots before the ends are replaced, so it follows the bare polyline
    // and leaves out the bridle. It starts disabled.
    auto& collider = object.add<ChainCollider>(drawn, LineRadius, kind.contacts);
    collider.disable();

    // The drawn line is pinned to the finger and the kite point themselves, so no gap can open at
    // either end. From the kite point it then goes to the top of the bridle, to its foot and back,
    // which draws the bridle in the same stroke.
    drawn.front() = hand;
    drawn.back() = axis.point;
    drawn.insert(drawn.end(), {assembly.bridleTop, assembly.bridleFoot, axis.point});
    // Alpha blending is what lets the line fade by its colour.
    const MaterialRef material = makeMaterial({.color = kind.color,
                                               .texture = city.kit<art::Tackle>().thread,
                                               .shading = Shading::Unlit,
                                               .blend = Blend::Alpha});
    const RibbonStyle style{.material = material, .width = LineWidth, .minPixels = kind.minPixels};

    Line line{object,
              collider,
              {axis.pivot, axis.point, frame, points, addRibbon(object, drawn, style), collider},
              material};
    // Comes after the line is complete, since the cut pieces take its collider, shape and
    // material.
    addCutLine(city, line, kind, style, assembly, sink);
    return line;
}

// `links` must be at least 1, as the knots run from 0 to `links - 1`. The root is put in front, so
// 8 links are drawn through 9 knots.
game::LinkChain::Links addTail(Object& parent, Object& root, int links, const Object& sails,
                               MaterialRef ribbon) {
    // On an object of its own, not under the kite, so the links do not simply turn and move with
    // it. All the points start at zero.
    auto& rest = parent.scene().create("TailLinks").add<Polyline>(std::vector<Vec3>(links));
    std::vector<Knot> drawn{root};
    std::ranges::copy(knotsOf(rest, 0, links - 1), std::back_inserter(drawn));
    const RibbonStyle style{.material = std::move(ribbon), .width = TailWidth, .minPixels = 2};
    return {.root = root,
            .rest = rest,
            .linR = addRibbon(parent, std::move(drawn), style),
            .kite = sails,
            .spacing = TailSpacing};
}

// The result owns both spawners, and runs them in the order given with the same pose.
Spawner together(Spawner one, Spawner other) {
    return [one = std::move(one), other = std::move(other)](const Pose& pose) {
        one(pose);
        other(pose);
    };
}

} // namespace scenes
