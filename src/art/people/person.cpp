/*
 * Builds a person in the scene: a body object with a renderer, an armature, animators for the body
 * and the face, cloth, and sockets for things to be held or worn. Meshes come from a kit that
 * shares them between people with equal figures, while the colours are materials of each person's
 * own. dress() can therefore be called again later to change the clothes without touching the
 * colours. In addPerson() the renderer has to come first, since the armature takes it, and the
 * armature before the animators, cloth and sockets that work on it.
 */
#include "art/people/person.h"

#include "art/people/figure.h"
#include "art/people/graphs.h"
#include "engine/anim/graph_animator.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace art {
namespace {

/// From where each simpler mesh is drawn, in metres.
constexpr float MiddleDistance = 9;
constexpr float FarDistance = 30;
constexpr float ViewDistance = 130;

// The vectors point away from the body on the side where each flap hangs: z is to the front and x
// to the right.
constexpr Cloth::Flap Flaps[] = {
    {bone::HemFront, {0, 0, 1}, 0.035f}, {bone::HemBack, {0, 0, -1}, 0.075f},
    {bone::HemRight, {1, 0, 0}, 0.04f},  {bone::HemLeft, {-1, 0, 0}, 0.04f},
    {bone::Tresses, {0, 0, -1}, 0.06f},  {bone::TressTips, {0, 0, -1}, 0.1f},
};

/// A kit. Each figure is modelled when somebody first has it, and makes way for others once nobody does.
struct Figures {
    // The library is not needed, as the meshes are modelled from the figure alone.
    explicit Figures(Library&) {}

    struct Meshes {
        Figure figure;
        MeshRef near, middle, far;
    };

    // Returns a copy, so the caller holds the meshes by its own references and later changes to
    // the list cannot pull them away. The lock is kept while modelling, so two threads that ask
    // for the same new figure do not both build it.
    Meshes of(const Figure& figure) const {
        const std::lock_guard lock(mutex_);
        if (const auto known = std::ranges::find(made_, figure, &Meshes::figure); known != made_.end())
            return *known;
        // A count of 1 means that only this list still holds the mesh. The near mesh stands for
        // all three, because dress() replaces them together. The sweep has to come before the new
        // entry is added, as that one would also have a count of 1.
        std::erase_if(made_, [](const Meshes& meshes) { return meshes.near.use_count() == 1; });
        made_.push_back(
            {figure, model(figure, Detail::Near), model(figure, Detail::Middle), model(figure, Detail::Far)});
        return made_.back();
    }

    Skeleton skeleton = humanSkeleton();

private:
    // Mutable because of() is const, although it fills the list.
    mutable std::mutex mutex_;
    mutable std::vector<Meshes> made_;
};

/// Others fade before the eye as they pass close to it; the view keeper fades the player.
MeshRenderer& addRenderer(Object& body, Library& library, const Looks& looks, Role role) {
    auto& renderer = body.add<MeshRenderer>(
        nullptr, makeMaterial({.beforeEye = role == Role::Player ? BeforeEye::Stays : BeforeEye::Fades}));
    renderer.viewDistance = ViewDistance;
    // The order must be that of Dye, which is not the order of the fields in Looks: the eyes come
    // third here.
    for (const Color& color : {looks.skin, looks.hair, looks.eyes, looks.shirt, looks.trousers, looks.shoes,
                               looks.hat, looks.glasses})
        renderer.palette.push_back(makeMaterial({.color = color}));
    dress(renderer, library, looks.figure);
    return renderer;
}

Sockets addSockets(Armature& armature, float size) {
    const auto socket = [&](const char* name, Side side, bone::Id id, Vec3 place, Quat turn = {}) -> Object& {
        Object& object = armature.object().child(name);
        // Undoes the scale of the body, so that whatever is put in a socket keeps its own size on
        // a tall or a short person.
        object.setLocalScale(1 / size);
        armature.attach(object, on(side, id), {on(side, place), turn});
        return object;
    };
    // Written for the right hand; the socket function mirrors the place for the left.
    const Vec3 palm = joint::Knuckles + Vec3(-0.02f, 0.02f, 0);

    const Quat alongForearm = euler(90, 0, 0);
    Sockets made{
        .head = socket("Head", Side::Right, bone::Head, joint::Skull),
        .leftHand = socket("LeftHand", Side::Left, bone::Hand, palm),
        .rightHand = socket("RightHand", Side::Right, bone::Hand, palm),
        .dedo = {socket("Fingertips", Side::Right, bone::Fingers,
                        joint::MidFingers + Vec3(-0.008f, -0.01f, 0.03f)),
                 socket("Fist", Side::Right, bone::Hand, joint::Knuckles + Vec3(-0.02f, -0.01f, 0.035f))},
        .carrMao = {socket("ReelSpinning", Side::Left, bone::Hand, palm + Vec3(-0.06f, -0.01f, 0),
                           alongForearm),
                    socket("ReelAtRest", Side::Left, bone::Hand, palm + Vec3(-0.05f, -0.01f, 0),
                           alongForearm)},
        .leftFoot = socket("LeftFoot", Side::Left, bone::Foot, joint::Heel),
        .rightFoot = socket("RightFoot", Side::Right, bone::Foot, joint::Heel),
    };
    // The reel goes from one to the other in play.
    for (Object& holder : made.carrMao) holder.reserveChildren(1);
    return made;
}

} // namespace

Person addPerson(Object& parent, Library& library, const Looks& looks, Role role) {
    const float size = looks.stature / joint::Stature;
    Object& body = parent.child("Body");
    // Dividing by the parent's scale leaves the person at the intended size under a scaled parent:
    // under a parent of 2, the local scale is half of size.
    body.setLocalScale(Vec3(size) / parent.scale());

    MeshRenderer& renderer = addRenderer(body, library, looks, role);
    auto& armature = body.add<Armature>(library.kit<Figures>().skeleton, renderer);
    armature.alwaysPosed = role == Role::Player;

    const auto& graphs = library.kit<PersonGraphs>();
    // Differs with the number of objects in the scene, so people added at different moments do not
    // move in step. With 100 objects it is 0.37 * 13, or 4.81.
    const float headStart = 0.37f * float(parent.scene().objects().size() % 29);
    auto& animator = body.add<GraphAnimator>(graphs.body.at(role), armature, headStart);
    animator.setInt("Grounded", 1);
    auto& face = body.add<GraphAnimator>(graphs.face, armature, headStart);
    auto& cloth = body.add<Cloth>(armature, Flaps);
    // Off until somebody enables it through the returned Person.
    cloth.disable();

    const Sockets sockets = addSockets(armature, size);
    armature.resizeWith(sockets.head, bone::Head);
    armature.apply();
    return {body, renderer, animator, face, cloth, armature, sockets};
}

// The near mesh serves up to 9 m, the middle one from there to 30 m and the far one beyond. The
// old meshes stay in the kit until a figure that it does not have is asked for.
void dress(MeshRenderer& renderer, Library& library, const Figure& figure) {
    const Figures::Meshes meshes = library.kit<Figures>().of(figure);
    renderer.mesh = meshes.near;
    renderer.levels = {{MiddleDistance, meshes.middle}, {FarDistance, meshes.far}};
}

} // namespace art
