#pragma once

#include "engine/base/refs.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/element.h"

#include <optional>

namespace game {

using namespace engine;

/// What the wardrobe changes: skin, hair, eyes, hat, glasses, shirt, trousers and shoes.
enum class Category { Pele, Cabelo, Olho, Chapeu, Oculos, Camisa, Calca, Solado, Count };

/// The categories from this one on are clothes, which have a type as well as a colour.
constexpr Category FirstGarment = Category::Chapeu;

/// Stages the wardrobe while its panel is open: the camera, the lights, the turntable and the pages.
class FittingRoom {
public:
    /// What belongs to one category.
    struct View {
        /// Where the camera goes, and what it looks at.
        const Object& tgt;
        const Object& look;
        /// Its button.
        const ui::Element& setCat;
        /// Its heading, with any controls of its own.
        ui::Element& page;
    };

    struct Links {
        /// The panel; others open and close it.
        const ui::Element& persoPack;
        /// One for each category.
        std::vector<View> views;
        /// The mark on the chosen category's button.
        ui::Element& marker;
        /// The controls that all clothes share.
        ui::Element& garmentControls;

        /// The walking camera, and what it sees in here.
        Camera& camP;
        ViewMask corte;
        /// The rig that steers that camera in play.
        Component& fLook;
        /// The lamp, and the sun with a rotation for it that flatters.
        Light& luz;
        Object& sun;
        const Object& sunInRoom;
        /// The backdrop.
        Object& set;
        /// The play HUD, and the movement stick, which lies outside it.
        ui::Element& inGame;
        ui::Element& hideUi;
        /// The turntable, and the stick handle that turns it.
        Object& baseRot;
        const ui::Element& ctrView;
    };

    explicit FittingRoom(const Links& links) : links_(links) {}

    bool wanted() const { return links_.persoPack.shown(); }
    /// One frame with the panel open.
    void show(Category chosen, float dt);
    /// Gives back to the game whatever `show` has taken.
    void leave();
    void resetTurntable() { links_.baseRot.setLocalRotation({}); }

private:
    /// How things were before the panel opened.
    struct Outside {
        ViewMask mask;
        Quat sun;
    };

    void setStaged(bool staged);
    void showPage(Category chosen, float dt);

    const Links& links_;
    std::optional<Outside> outside_;
    float timePerso_ = 0; ///< Seconds into the marker's pulse.
};

} // namespace game
