#include "game/vehicles/respveic.h"

#include "game/city/zone_names.h"

namespace game {
namespace {

constexpr int Away = 0;
/// For areas 1 to 3, the spot of each parked car.
constexpr int SpotsOfArea[][Respveic::ParkedCount]{
    {1, 2, 3, Away, Away, Away},
    {4, Away, Away, 7, 5, 6},
    {8, 9, 10, 11, Away, Away},
};
constexpr int AreasWithCars = std::size(SpotsOfArea);
/// The areas, and the corners between them.
constexpr int AreaZoneCount = 7;
constexpr Vec3 OutOfReach{256, 10, 256};

} // namespace

Respveic::Respveic(Object& object, Game& game, const Links& links)
    : Behaviour(object, game, "Respveic"), links_(links), ownLook_(links.car.look->texture) {}

void Respveic::start() {
    RespA(1);
}

void Respveic::onTriggerEnter(const Collider& other) {
    const int area = numberIn(other, "A", AreaZoneCount);
    if (area > AreasWithCars)
        Remove9Carros();
    else if (area != 0 && area != state.save.playerArea)
        RespA(area);

    if (state.movPlayer.onFoot() && !swapping_) {
        if (const int k = numberIn(other, "EnterCar", ParkedCount)) run(PosEnterCar(links_.parked[k - 1]));
        if (other.named("CloneCarEnter")) run(TrocaClone());
    }
    if (other.named("RespTrig")) respawn();
}

void Respveic::RespA(int area) {
    if (area == 2) HideClone();
    for (int k = 0; k < ParkedCount; ++k) {
        const int spot = SpotsOfArea[area - 1][k];
        const Shell& parked = links_.parked[k];
        Object& car = *parked.object;
        car.setShown(spot != Away && !taken(links_.crp[spot - 1]) && !out(parked));
        if (car.shown()) put(car, links_.crp[spot - 1]);
    }
}

/// No car is parked on top of the player's, or of its copy.
bool Respveic::taken(const Pose& spot) const {
    constexpr float CarLength = 4;
    return std::ranges::any_of(std::array{links_.car.object, links_.carClone.object}, [&](const Object* car) {
        return car->shown() && glm::distance(car->position(), spot.position) < CarLength;
    });
}

/// A car that the player has borrowed is with them, and is not parked a second time.
bool Respveic::out(const Shell& parked) const {
    const Shell &car = links_.car, &clone = links_.carClone;
    const TextureRef& look = parked.look->texture;
    return car.look->texture == look || (clone.object->shown() && clone.look->texture == look);
}

void Respveic::Remove9Carros() {
    for (const Shell& parked : links_.parked) parked.object->hide();
    HideClone();
}

void Respveic::HideClone() {
    // Otherwise the player's own car would be gone for the game, and the borrowed one theirs.
    if (ownCarWaits()) return;
    links_.carClone.object->hide();
    links_.cloneSolid.disable();
    links_.cloneEnter.hide();
    if (!links_.carMono.enabled()) put(*links_.car.object, carHome());
}

bool Respveic::ownCarWaits() const {
    return links_.carClone.object->shown() && links_.carClone.look->texture == ownLook_;
}

void Respveic::respawn() {
    put(links_.bike, links_.mybkResp.at(state.save.playerArea));
    // What goes home is the player's own car, not the borrowed one, whose copy is about to go.
    if (ownCarWaits()) links_.car.look->texture = ownLook_;
    put(*links_.car.object, carHome());
    links_.vidro.material = links_.texVidro;
    run(PosResp());
}

void Respveic::leaveBorrowed() {
    const Shell& car = links_.car;
    const auto borrowed = std::ranges::find(links_.parked, car.look->texture,
                                            [](const Shell& parked) { return parked.look->texture; });
    if (borrowed == links_.parked.end()) return;
    put(*borrowed->object, car.object->pose());
    borrowed->object->show();
}

Sequence Respveic::PosEnterCar(const Shell& parked) {
    const Shell &car = links_.car, &clone = links_.carClone;
    swapping_ = true;
    // The copy of the player's own car goes on waiting for them, so that it is never lost; the car that
    // they leave for this one is a parked car again.
    const bool ownCarWaiting = ownCarWaits();
    if (!ownCarWaiting) {
        clone.look->texture = car.look->texture;
        put(*clone.object, car.object->pose());
    }
    co_await wait(0.2f);
    if (ownCarWaiting) leaveBorrowed();
    car.look->texture = parked.look->texture;
    put(*car.object, parked.object->pose());
    parked.object->hide();
    clone.object->show();
    co_await wait(0.4f);
    links_.cloneSolid.enable();
    links_.cloneEnter.show();
    swapping_ = false;
}

Sequence Respveic::TrocaClone() {
    const Shell &car = links_.car, &clone = links_.carClone;
    swapping_ = true;
    const TextureRef saved = car.look->texture;
    const Pose carPose = car.object->pose(), clonePose = clone.object->pose();
    links_.cloneSolid.enable();
    links_.cloneEnter.show();
    links_.carEnter.hide();
    co_await wait(0.2f);
    car.look->texture = clone.look->texture;
    put(*clone.object, carPose);
    put(*car.object, clonePose);
    co_await wait(0.1f);
    clone.look->texture = saved;
    links_.carEnter.show();
    swapping_ = false;
}

Sequence Respveic::PosResp() {
    links_.carClone.object->hide();
    co_await wait(0.4f);
    links_.respTrig.setPosition(OutOfReach);
    const int area = state.save.playerArea;
    if (area >= 1 && area <= AreasWithCars) RespA(area);
}

} // namespace game
