#pragma once

#include "game/city/area_poses.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"

#include <functional>

namespace scenes {

using namespace engine;

/// A zone that only the player's sensors notice.
constexpr ContactFilter PlayersZone{layer::Zone, layer::PlayerSensor};

inline Object& addRoundZone(Object& parent, std::string name, Vec3 centre, float radius,
                            ContactFilter contacts = PlayersZone) {
    Object& zone = parent.child(std::move(name), centre);
    zone.add<SphereCollider>(radius, Touch::Trigger, contacts);
    return zone;
}

/// A zone over a plot, from under the streets to above the roofs.
inline Object& addPlotZone(Object& parent, std::string name, const layout::Plot& plot) {
    Object& zone = parent.child(std::move(name), {plot.centre().x, layout::PavementLevel, plot.centre().y});
    zone.add<BoxCollider>(Vec3(plot.size().x, 40, plot.size().y), Touch::Trigger, PlayersZone,
                          Vec3(0, 10, 0));
    return zone;
}

/// One of every area's spots, such as `&layout::Area::seat`.
template <class Which>
game::AreaPoses inEachArea(Which which) {
    game::AreaPoses places;
    for (int i = 0; i < layout::AreaCount; ++i) {
        const auto& place = std::invoke(which, layout::Areas[i]);
        if constexpr (requires { place.pose(); })
            places.poses[i] = place.pose();
        else
            places.poses[i] = place;
    }
    return places;
}

} // namespace scenes
