#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/character_capsule.h"
#include "engine/ui/graphics.h"
#include "game/kite/flight_axis.h"
#include "game/kite/reel_hands.h"
#include "game/state/behaviour.h"

namespace game {

/// The player's reel and flight axis: turns the reel buttons and the steering stick into flight, and
/// fights the tug-of-war of a tangle.
class Eixo : public Behaviour {
public:
    /// An image that shows one of two pictures.
    struct TwoWayIcon {
        ui::Image& image;
        TextureRef on, off;

        void show(bool isOn) const { image.texture = isOn ? on : off; }
    };

    struct Buttons {
        /// Holds all that a tangle takes off the screen.
        ui::Element& offBtn;
        ui::Element& give;
        ui::Element& reelIn;
        ui::Element& pull;
        ui::Element& pullBack;
        ui::Element& walk;
        TwoWayIcon spin;
        /// On the walk button: on while the kite can be steered.
        TwoWayIcon steering;
    };

    struct Sticks {
        ui::Element& viewGo;  ///< The kite camera's stick.
        ui::Element& desbGo;  ///< The steering stick.
        ui::Element& box;     ///< Its base.
        ui::Element& joyDesb; ///< Its handle.
        ui::Image& baseImage;
        ui::Image& handleImage;
        /// The images at rest, held under stick fade, and while the stick can do nothing.
        Color rest, fadedBase, fadedHandle, blocked;
    };

    /// Shows how much line is out.
    struct Gauge {
        ui::Image& bar;
        ui::Text& metres;
        Color normal, nearEnd;
    };

    struct Sound {
        AudioSource& aud;
        ClipRef pull, steer;
        AudioSource& drum;
    };

    struct Tangle {
        /// The pivot and the kite point of each rig.
        Numbered<Object, RigCount> eixoBot;
        Numbered<const Object, RigCount> air;
        Object& embP;         ///< Where the two lines meet.
        ui::Element& embPack; ///< The tug-of-war's display.
        ui::Image& barDuel;
        /// Rides on the end of the bar's fill.
        ui::Element& marker;
        /// Bobs over the button to hammer.
        ui::Element& hint;
        ui::Element& hintArrow;
        Spawner separation;
        /// How many times its true size a kite at that point is drawn.
        std::function<float(Vec3)> drawnScale;
    };

    struct Links {
        Object& eixoIni; ///< The pivot at the hand.
        Object& eixoFim; ///< The kite point.
        ReelHands::Links hands;
        /// The kite's trigger, which grows until the inventory feels it when the line is all in.
        BoxCollider& box;
        CharacterCapsule& cctr; ///< The player's.
        Buttons btn;
        Sticks sticks;
        Gauge jardHud;
        Sound sound;
        Tangle tangle;
    };

    Eixo(Object& object, Game& game, Links links);

    void start() override;
    void fixedStep(float dt) override;

    /// Give line.
    void vaiOn() { press(eixo_.vai, links_.btn.give); }
    void vaiOff() { lift(eixo_.vai, links_.btn.give); }
    /// Reel in.
    void vemOn() { press(eixo_.vem, links_.btn.reelIn); }
    void vemOff() { lift(eixo_.vem, links_.btn.reelIn); }
    /// Pull.
    void puxaOn() { press(eixo_.puxa, links_.btn.pull); }
    void puxaOff();
    /// Switches the spin that follows a pull.
    void rodaOn();
    /// Back away in a tangle.
    void puxTrasOn() { press(puxTras_, links_.btn.pullBack); }
    void puxTrasOff() { lift(puxTras_, links_.btn.pullBack); }
    /// One heave in the tug-of-war.
    void puxEmbol();
    /// Shows every button as released.
    void RepoBtn();
    /// Switches walking with the kite.
    void Deslocar();

private:
    void press(bool& flag, ui::Element& button);
    void lift(bool& flag, ui::Element& button);
    void reset();
    void letGo();
    void stopWalking();
    void measure();

    void fly(float dt);
    void work(float dt);
    void classify(float dt);
    /// The line is all in: the kite's trigger grows until the inventory feels it and puts the kite away.
    void stow(float dt);
    void wind(float dt);
    void reelIn(float dt);
    void pull(float dt);
    void spin(float dt);
    void steer(float dt);
    void pointNose(Vec2 stick, float dt);
    void rebound(float dt);
    void drift(float dt);
    void giveWithinReach(float metres);

    void showFlight(float dt);
    void showGauge();
    void offerSteering(float dt);
    void showSticks(bool steering, bool looking);
    void sendStickHome(float dt);
    void tintStick(float dt);
    void gateSound(float dt);
    void hush();
    void sound(const ClipRef& clip, float pitch, float volume, float rate, float dt);

    void stepTangled(float dt);
    void drawTogether(float dt);
    void tugOfWar(float dt);
    void backAway(float dt);
    void bobHint(float dt);
    void separate();
    void clearTangle();
    void timeEscape(float dt);

    Links links_;
    EixoState& eixo_ = state.eixo;
    FlightAxis axis_{links_.eixoIni, links_.eixoFim};
    ReelHands hands_{links_.hands};
    Vec2 stickHome_{};

    bool estab_ = false;   ///< The kite is left to drift.
    bool rotPos_ = true;   ///< A pull is followed by a spin.
    bool posPuxa_ = false; ///< That spin is running.
    bool puxTras_ = false; ///< The pull-back button is held.
    float tempPp_ = 0;     ///< Seconds into the spin.
    float offDesb_ = 0;    ///< Seconds that the steering stick has lain away from home.
    float embolTime_ = 0;  ///< Seconds into the tangle.
    float escTime_ = 0;    ///< Seconds since a tangle came apart.
};

} // namespace game
