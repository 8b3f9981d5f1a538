#include "scenes/city/player/knock_down.h"

#include "art/people/limbs.h"
#include "art/sound/sounds.h"
#include "game/effects/fx_time.h"
#include "game/player/invent_knock_down.h"
#include "game/player/rag.h"
#include "scenes/city/layout.h"

namespace scenes {
namespace {

std::array<Pose, game::AreaCount + 1> respawnPoints() {
    std::array<Pose, game::AreaCount + 1> points;
    for (int area = 0; area <= game::AreaCount; ++area) points[area] = layout::area(area).respawn.pose();
    return points;
}

} // namespace

void buildKnockDown(const City& city, Object& respawnTrigger) {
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

    auto& doll = player.person.body.add<RagDoll>(player.person.armature, player.root, city.kit<art::Limbs>(),
                                                 ContactFilter{layer::Limb, layer::World | layer::Traffic});
    doll.trunk().add<game::FxTime>(city.game, city.effects.hit);
    player.root.add<game::Rag>(city.game, doll);
}

} // namespace scenes
