/*
 * Gives the player a knock-down: a component on the body sensor that handles the hit, a rag-doll
 * for the body, and a watcher that keeps the camera out of walls during the fall. They meet
 * through the player's root, the shared game state and the kite camera's anchor. The player,
 * cameras and effects of the city must be built before this runs.
 */
#include "scenes/city/player/knock_down.h"

#include "art/people/limbs.h"
#include "art/sound/sounds.h"
#include "engine/physics/physics_world.h"
#include "game/effects/fx_time.h"
#include "game/player/invent_knock_down.h"
#include "game/player/rag.h"
#include "scenes/city/layout.h"

namespace scenes {
namespace {

// The loop includes AreaCount itself, hence the extra element. A point's index is its area's
// number, from 0 up.
std::array<Pose, game::AreaCount + 1> respawnPoints() {
    std::array<Pose, game::AreaCount + 1> points;
    for (int area = 0; area <= game::AreaCount; ++area) points[area] = layout::area(area).respawn.pose();
    return points;
}

/// The camera climbs to watch a fall. This draws it back from any roof or wall that it climbs behind.
class FallWatcher : public Component {
public:
    FallWatcher(Object& anchor, const Object& head, const game::MovPlayerState& player)
        : Component(anchor), head_(head), player_(player) {}

    // Does nothing unless the player is knocked down, so at other times the anchor is left as it
    // was placed.
    void fixedStep(float) override {
        constexpr float Clearance = 0.25f;
        if (!player_.knockedDown()) return;
        // The sweep runs from the head out to the camera, so the first hit is the surface nearest
        // the head, and the camera ends on the head's side of it.
        const Vec3 from = head_.position(), to = object().position();
        if (const auto hit = scene().system<PhysicsWorld>().sphereCast(from, to, Clearance, layer::World))
            object().setPosition(from + glm::normalize(to - from) * std::max(hit->distance, 1.0f));
    }

private:
    const Object& head_;
    const game::MovPlayerState& player_;
};

} // namespace

void buildKnockDown(const City& city, Object& respawnTrigger) {
    // The throw by a car is 4 to the side and 8 ahead, against 2 ahead for a fall alone.
    const Player& player = city.player;
    // A car throws the body ahead and toward the kerb, out of its own way.
    player.sensor.add<game::InventKnockDown>(
        city.game,
        game::InventKnockDown::Links{
            .teleP = player.root,
            .atropByCar{4, 0, 8},
            .atropAlone{0, 0, 2},
            .areaResp = respawnPoints(),
            .respTrig = respawnTrigger,
            .aud = player.root.child("HitSound").add<AudioSource>(city.kit<art::Sounds>().bodyHit)});

    // Limbs meet the world and traffic but not each other, as Limb is absent from the second mask.
    auto& doll = player.person.body.add<RagDoll>(player.person.armature, player.root, city.kit<art::Limbs>(),
                                                 ContactFilter{layer::Limb, layer::World | layer::Traffic});
    doll.trunk().add<game::FxTime>(city.game, city.effects.hit);
    // This takes the doll by name, so the doll has to be added first.
    player.root.add<game::Rag>(city.game, doll);
    city.cameras.kite.anchor.add<FallWatcher>(city.cameras.targets.head, city.game.state.movPlayer);
}

} // namespace scenes
