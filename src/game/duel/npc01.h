#pragma once

#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "game/state/behaviour.h"

namespace game {

/// The companion. She waits on a bench, and on the player's word follows, flies a kite or duels.
class Npc01 : public Behaviour {
public:
    /// The name of the trigger before the player in which she can be spoken to.
    static constexpr const char* Dialogo = "Dialogo";
    /// The name of the trigger on her duel spot.
    static constexpr const char* Pos2 = "Pos2";

    struct Body {
        const Renderer& renderer;
        Animator& anim;
        Animator& topAnim;        ///< Her face.
        Component& hairFx;        ///< Her hair's cloth.
        CapsuleCollider& colChao; ///< Her solid, in tenths of a metre.
        NavAgent& nav;
    };
    struct Command {
        ui::Button& button;
        ui::Text& text;
    };
    struct Dialogue {
        Object& opener;
        ui::Image& alert;
        std::array<TextureRef, 4> alertFrames;
        Object& panel;
        Command follow, flyKite, duel, dismiss;
        ui::Image& followIcon;
        TextureRef whileFollowing, otherwise;
    };
    struct Links {
        const Object& player;
        /// Her seat in each area.
        std::array<Pose, AreaCount> dispP;
        /// Where she watches a duel from.
        const Object& sideline;
        Body body;
        Dialogue dial;
        Object& packX1;     ///< Her kite rig.
        Object& indica;     ///< An arrow by the player that points her out when she is out of sight.
        Object& badge;      ///< Floats over her head.
        Animator& doorAnim; ///< The shop's door.
        Spawner fall;
    };

    /// The object is her root, which carries the trigger that she feels with.
    Npc01(Object& object, Game& game, Links links);

    void start() override { Sentada(); }
    void fixedStep(float dt) override;
    void frame(float dt) override;
    void onActiveChanged(bool active) override;
    void onTriggerEnter(const Collider& other) override;
    void onTriggerExit(const Collider& other) override;

    /// Opens the command panel.
    void Comandos();
    /// Follow, or stay.
    void Cmd01();
    /// Fly a kite.
    void Cmd02();
    /// Duel now.
    void Cmd03();
    /// Go back to the bench.
    void Cmd04();
    /// Closes the command panel.
    void ExitCmd();
    /// Closes the dialogue, however far it has got.
    void FechaDiag();
    /// Words the commands.
    void LingCheck();

private:
    // Her frame.
    void freeze(float dt);
    void guide();
    void animateHead();
    void sit(float dt);
    void obey(float dt);
    void stay(float dt);
    void follow(float dt);
    void flyKite(float dt);
    void walkToSeat(float dt);
    void makeWayForDuel();
    void idle(float dt);
    void resetIdle();
    void poise(float weight, float rate, float dt);
    bool flying() const;
    bool mayWalk() const;
    const Pose& seat() const;
    void dropKite();
    /// Sits down.
    void Sentada();

    // Her gaits.
    struct Gait {
        float velo, veloRate, speed, speedRate;
    };
    void ease(const Gait& gait, float dt);
    void Parar(float dt);   ///< Stops.
    void Andar(float dt);   ///< Walks.
    void Devagar(float dt); ///< Creeps.
    void Correr(float dt);  ///< Runs.
    void Evadir(float dt);  ///< Gets out of the way.
    Sequence Anda2Corre();  ///< Walks, then runs.

    // Her dialogue.
    void greet();
    void takeCommand(CompanionCommand command);
    Sequence DialogAlert(); ///< Animates the opener.
    Sequence EnterX1();     ///< Takes up the duel.

    // What she runs into.
    void meetVehicle(const Collider& other);
    void evade(const Object& vehicle);
    void standOnConcrete(int change);
    Sequence PosEvade(); ///< Ends an evasion.
    Sequence PosQueda(); ///< Falls and gets up.
    Sequence PosUp();    ///< Asks for her kite, on her duel spot.

    Links links_;
    const Body& body_ = links_.body;
    const Dialogue& dial_ = links_.dial;
    Npc01State& own_ = state.npc01;

    float velo_ = 0;             ///< Her gait: 0 standing, 0.1 slow, 0.6 walking, 1 running.
    float ocio_ = 0;             ///< Seconds of idleness.
    float laySpeed_ = 0;         ///< The weight of her poise layer.
    std::optional<Vec3> evaTgt_; ///< Where she is fleeing to.
    float evaTime_ = 0;          ///< Seconds into the evasion.
    bool notDisp_ = false;       ///< She cannot be dismissed from here.
    int concreteUnderfoot_ = 0;
};

} // namespace game
