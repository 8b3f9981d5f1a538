#pragma once

#include "engine/audio/audio_source.h"
#include "engine/control/camera_brain.h"
#include "engine/control/walker.h"
#include "engine/ui/graphics.h"
#include "game/player/camera_targets.h"
#include "game/state/behaviour.h"

namespace game {

/// The player-mode controller. In every step it sets up all that depends on what the player is doing:
/// which controls show, which camera films, which kite components run and whether the body may walk.
class MovPlayer : public Behaviour {
public:
    /// The components that it switches.
    struct Switched {
        Component& reel;
        Component& line;
        Component& kiteBody;
        Component& tail;
        Component& contactSensor;
        Component& shop;
    };

    struct Canvases {
        Object& common;
        Object& look;
        Object& reel;
        Object& move;
        Object& top;
        Object& vehicle;
        Object& vehicleLook;
        Object& prompts;
    };

    struct Buttons {
        ui::Element& kite;
        ui::Element& clothes;
        ui::Element& map;
        ui::Element& quickBar;
        ui::Element& zoom;
        ui::Image& kiteIcon;
        Color kiteInSun, kiteInShade;
    };

    /// The movement stick's two images, and their colours under stick fade.
    struct StickFade {
        ui::Image& base;
        ui::Image& handle;
        Color rest, heldBase, heldHandle;
    };

    struct View {
        Object& pack;
        Object& anchor;
        Camera& camera;
        PostEffect& post;
    };

    struct Cameras {
        View foot, kite, vehicle;
        Object& wheelPack;
        /// While this is enabled, an open inventory is seen through the wheel's camera.
        const Component& wantsWheelCamera;
        FreeLook& fLook;
        CameraBrain& cineB;
        Object& follow;
        Object& audListen;
        CameraTargets camTgt;
        /// The face of whoever the player talks to.
        Object& speaker;
    };

    /// A foot's trigger and the bone that it follows.
    struct Foot {
        Object& trigger;
        const Object& bone;
    };

    struct Body {
        CharacterCapsule& cctr;
        Walker& tpc;
        Animator& anim;
        BoxCollider& colT; ///< The floor sensor.
        Object& sbFake;    ///< The blob shadow.
        std::array<Foot, 2> feet;
        Object& rotCol;       ///< The probe for walls.
        AudioSource& audPass; ///< Footsteps.
    };

    /// Tells how far the kite is from straight ahead while the player walks with it.
    struct ArmGauge {
        /// Is turned toward the kite.
        Object& pivot;
        const Object& towardKite;
        const Object& ahead;
    };

    struct Links {
        Switched mono;
        Canvases canv;
        Buttons btImg;
        StickFade fadeJoy;
        Object& zoomOverlay;
        Object& slowMotionOverlay;
        Cameras cam;
        Body body;
        ArmGauge pnt;
        const Object& pipT; ///< The kite.
        const Object& dial; ///< The dialogue panel.
    };

    /// The object is the player's root.
    MovPlayer(Object& object, Game& game, const Links& links);

    void start() override;
    void fixedStep(float dt) override;

    /// The kite button: opens the shop inside one, else the kite wheel.
    void InventOn();
    /// A kite was taken out: asks for the tutorial.
    void PipOn();
    /// Goes to the next kite camera view.
    void mudaCam();
    /// Switches the zoom view.
    void ZoomTroca();
    /// Takes the tint of slow motion off a paused picture.
    void Normalize();

private:
    void stepPlaying(float dt);
    void tintSlowMotion();
    void clearCamera(float dt);
    void zoom(float dt);
    void leaveVehicleView(float dt);
    void takeVehicleView();
    void stepHeld();
    void fixCamera();
    void watchKnockDown();

    void stepOnFoot(float dt);
    void restKite(float dt);
    void offerButtons(float dt);
    void lean(float dt);
    void frameWalk(float dt);
    void sprint();
    void timeFall(float dt);
    void frameDialogue(float dt);

    void stepWithKite(float dt);
    void viewFromBehind(float dt);
    void viewFromSide(float dt);
    void viewFreely(float dt);
    void walkWithKite(float dt);
    void standWithKite(float dt);
    void faceKite(float dt);

    void runKite();
    void allowWalking(bool allowed);
    void feedFreeLook(float dt);
    void easeLens(float fieldOfView, float dt);
    void setGrading(float amount);
    void raiseAnchor(float height);

    Links links_;
    Canvases& canv_ = links_.canv;
    Cameras& cam_ = links_.cam;
    Body& body_ = links_.body;
    PlayerInput& inp_ = body_.tpc.input;

    float pipOff_ = 0;       ///< Seconds on foot since the kite components were last needed.
    float invTime_ = 0;      ///< Seconds of standing still with no kite up.
    float laySpeed_ = 0;     ///< Weight of the lean layer.
    bool wasLocked_ = false; ///< The controls have been locked since the last step on foot.
};

} // namespace game
