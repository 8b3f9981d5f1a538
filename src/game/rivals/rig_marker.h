#pragma once

#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "game/rivals/rig_part.h"

namespace game {

/// Points out a rig's kite while the player flies: from above it, or from the edge of the screen.
class RigMarker : public RigPart {
public:
    struct Colours {
        Color inView;
        /// Out of view: on its line, cut, and the companion's in her duel.
        Color onLine, cut, duelling;
    };

    struct Links {
        ui::Image& hudImg; ///< An arrow that points down.
        const Camera& myCam;
        const Object& alvo; ///< The kite.
        const Object& myT;  ///< What its distance counts from.
        Vec3 foraFoco;      ///< Where the marker stands, from the kite.
        /// How far it keeps from the edges, as a share of the screen's height.
        float bord;
        /// A panel by the edge. A marker held at the edge slides along it to keep clear of the panel.
        const ui::Element* keepOff = nullptr;
        Colours cor;
    };

    RigMarker(Object& object, Game& game, Rig rig, const Links& links)
        : RigPart(object, game, rig, "pip"), links_(links) {
        links_.hudImg.disable();
    }

    void lateFrame(float dt) override;

private:
    /// While a tangle runs or the inventory is open.
    bool putBy() const;
    bool wanted() const;
    void place();
    /// Where a marker held against the edge at `at` stands clear of `keepOff`. `upright` for the left and
    /// right edges, along which it slides up or down.
    Vec2 clearOfPanel(Vec2 at, bool upright) const;
    Color colour() const;

    Links links_;
};

} // namespace game
