#pragma once

#include "drive/pilot.h"

namespace drive {

/// A place where a camera that follows the player is easily caught: right in front of a wall, a trunk or a
/// post, with the player's back to it.
struct Snare {
    Vec3 at;
    /// The way that the player faces, away from what stands behind: degrees of yaw.
    float heading;
};

/// What the player is doing while the view is turned round.
enum class Pursuit { OnFoot, Flying, Riding, Driving };

/// The worst that a full turn of the view showed.
struct Worst {
    /// Of the picture, 0 to 1: what lay too near the eye (see `tooNear`).
    float share = 0;
    /// The eye lay inside a solid at some point of the turn.
    bool inside = false;
    /// Where the eye was when the share was worst.
    Vec3 eye{};
};

/// Where to look for snares.
struct SnareSearch {
    Vec3 around;
    /// Metres from `around`.
    float within;
    int count;
    /// Metres between any two snares found.
    float apart = 10;
    /// Only those whose wall stands south of the player, as it does behind a kite that flies toward +z.
    bool behindToSouth = false;
    /// The floor is felt for from just above `around`, as under the shop's roof, rather than from the sky.
    bool underRoof = false;
};

/// Finds snares at street level by feeling round with rays, spread out over the search's circle.
std::vector<Snare> findSnares(Pilot& pilot, const SnareSearch& search);

/// How near the eye a surface may be before it blocks the view, in metres: on foot a fixed 0.3; otherwise
/// 0.8 of the eye's distance to the player's head, and 0.45 m short of the head so that the player's own
/// head and shoulders do not count, but at most 4 m when flying and 1 m in a vehicle.
float tooNear(Pursuit pursuit, float eyeToHead);

/// One view, judged as the district's sweep judges it.
struct Judged {
    /// Of the picture, 0 to 1: what lay too near the eye (see `tooNear`).
    float tooNear;
    /// The eye lay inside a solid.
    bool inside;
    /// Of the picture, 0 to 1: what showed the subject, the player or the vehicle.
    float seen;
    /// The eye was within reach of the head, where the body has faded wholly.
    bool firstPerson;

    /// Too much lay too near the eye for that pursuit, or the eye was inside a solid.
    bool blocked(Pursuit pursuit) const;
    /// Neither the player nor the vehicle showed, from an eye outside the head.
    bool unseen() const;
};

/// Draws the picture once and judges it: `subject` is what must show, "Player", "MyBike" or "MyCar".
Judged judge(Pilot& pilot, Pursuit pursuit, std::string_view subject);

/// Everybody has a head; the player's is the one nearest the player, seated or not.
const Object& headOf(Pilot& pilot);

/// The compass bearing of the eye that draws the picture, in degrees.
float eyeYaw(Pilot& pilot);

/// Hides the rivals, who would cut a line that stays low by a wall, and flies the first kite. False if it
/// does not go up there.
bool fly(Pilot& pilot);

/// Turns the view once round by the look stick of the pursuit, and measures it every few degrees. With a
/// file, it keeps there a picture of the worst view.
Worst turnRound(Pilot& pilot, Pursuit pursuit, const std::filesystem::path& worstShot = {});

/// Puts the player at a snare and sets up the pursuit there: standing, flying a kite, or aboard a vehicle
/// reversed up to what stands behind. False if that cannot be done there, as where no kite goes up.
bool setUp(Pilot& pilot, const Snare& snare, Pursuit pursuit);

} // namespace drive
