#pragma once

#include "drive/playthrough.h"

namespace drive {

/// A playthrough that flies the rivals' kites too, to bring about a fight. The contacts are real.
class Sparring : public Playthrough {
public:
    using Playthrough::Playthrough;

    Object& part(game::Rig rig, const std::string& name);
    /// From 0 at the hand to 1 at the kite.
    Vec3 onMyLine(float along);
    bool lost();
    bool isCut(game::Rig rig);

    /// Stands a rival beside the player, with a line of that strength.
    game::RigState& bring(game::Rig rig, float aside, int strength);
    void holdKiteAt(game::Rig rig, Vec3 point, float beyond = 0);
    /// Lowers a rival's line through a point, until something happens.
    bool sweepLine(game::Rig rig, Vec3 point, const std::function<bool()>& happened);
    bool crossMyLine(game::Rig rig);
    /// Cuts a rival, and has its loose kite come down over the player's line.
    bool catchKite(game::Rig rig);
    /// Brings a rival's loose kite in from the side of the player's line, until its sail is `gap` over
    /// the line where the line is that high above the player's feet, and lets it fall from there. Whether
    /// it was caught.
    bool dropOnto(game::Rig rig, float height, float gap);

    static constexpr float Far = 1e6f;

    /// How near a rival's tail came to the player's line, in metres, while its kite was let down over it.
    struct Dip {
        /// The last stretch of the tail, from its last link but one to its end.
        float end = Far;
        /// The rest of it, from its root on.
        float rest = Far;
    };
    /// Holds a rival's loose kite still and upright, high over a point of the player's line, and then so
    /// that the end of its tail, as drawn, sways above that point. Lets it down slowly until the end comes
    /// within `reach` of the line, and holds it there a while. Stops at a catch, and tells how near the tail
    /// came before it.
    Dip dipTailEndOnMyLine(game::Rig rig, int linePoint, float reach);
    /// The same with a rival's kite on its line, over the stretch of the player's line near the kite that
    /// tails tangle with. Stops at a tangle.
    Dip dipTailEndOnMyLineTip(game::Rig rig, float reach);
    /// Metres from a point to the player's line, as it is drawn.
    float fromMyLine(Vec3 point);

private:
    /// Where the player's line, as it is drawn, is that high above the player's feet.
    Vec3 myLineAt(float height);
};

} // namespace drive
