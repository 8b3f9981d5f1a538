/*
 * Each fixed step shows or hides the map's parts, even during a pause, and otherwise moves the
 * camera and the player's icon over the player, turns them and pulses the icon.
 */
#include "game/city/map.h"

namespace game {

void Map::fixedStep(float dt) {
    for (Object& part : links_.obj) part.setShown(state.piso.map);
    if (state.menu.pause) return;
    followPlayer(links_.camBase);
    followPlayer(links_.euIco);
    turn();
    const float size = state.menu.evenSecond() ? 6 : 8;
    links_.euIco.approachLocalScale({size, size, 1}, 2, dt);
    links_.viewDir.setShown(links_.ctrView.position() != Vec2(0));
}

void Map::followPlayer(Object& follower) const {
    const Vec3 player = links_.eu.position();
    follower.setPosition({player.x, follower.position().y, player.z});
}

void Map::turn() {
    // The first shop's icon holds the heading from the step before and is the model for the
    // others, so it must be read here, before it gets the new yaw below.
    const Quat upright = links_.lj[1].rotation();
    for (Object& icon : links_.lj) icon.setRotation(upright);
    for (Object& icon : links_.bau) icon.setRotation(upright);
    if (!state.movPlayer.onFoot() && !state.movPlayer.inVehicle()) return;
    const float yaw = eulerOf((state.movPlayer.onFoot() ? links_.camTgt : links_.eu).rotation()).y;
    links_.lj[1].setRotation(euler(0, yaw, 0));
    links_.camBase.setRotation(euler(0, yaw, 0));
    links_.euIco.setRotation(euler(90, yaw, 0));
}

} // namespace game
