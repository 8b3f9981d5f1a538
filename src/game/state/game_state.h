#pragma once

#include "game/state/codes.h"

#include <array>

namespace game {

/// The player's reel and flight axis.
struct EixoState {
    bool ativo = false;      ///< The kite is up and the reel is live.
    bool anda = false;       ///< The player may walk while flying.
    bool vai = false;        ///< Giving line.
    bool vem = false;        ///< Reeling in.
    bool puxa = false;       ///< Pulling.
    bool desb = false;       ///< The steering stick is held.
    bool susp = false;       ///< The arm is raised while walking with the kite.
    bool fadeDesbic = false; ///< The steering stick is held while stick fade is on.
    bool escape = false;     ///< For 0.2 s after a tangle came apart.
    LastAct lastAct{};       ///< How the kite tumbles once cut.
    Rig embol{};             ///< Whose line the player's is tangled with.
    float dist = 0;          ///< Line length in metres.
    int distInt = 0;         ///< Line-length band: 0 below 0.5, then 1..5, split every 25 m.
};

/// The player's kite body.
struct PipaState {
    KiteState relo{};     ///< Whether the kite is on its line.
    DuelState x1{};       ///< Whether a duel is on.
    bool falling = false; ///< The cut kite has not come down yet.
    bool hit = false;     ///< For 0.4 s after the flying kite struck something.
};

/// The player's line.
struct LinhaState {
    bool fndCol = false; ///< For 0.4 s after touching the companion's line outside a duel.
    bool cutLin = false; ///< The cut line is falling.
};

/// The player's tail.
struct RabiState {
    bool onOff = false; ///< The tail is shown.
    bool peixe = false; ///< The second kite model flies with a tail too.
    int sess = 10;      ///< The tail's length in links: an even number, 6..18.
    bool repo = false;  ///< Request: gather the tail up at the kite.
};

/// The kite camera.
struct CamPipaState {
    KiteView ang{};    ///< The chosen view.
    bool foco = false; ///< It aims by itself; false while the player turns it.
};

/// The duel arena.
struct X1arenaState {
    Outcome x1win{}; ///< Of the round.
    Outcome final{}; ///< Of the duel.
};

/// The clock, the pause and the player's purse.
struct MenuState {
    int clockS = 0;          ///< Second of the game clock, 0..59.
    int clockM = 0;          ///< Minute of the game clock, 0..2.
    float randVar = 0;       ///< 0 after an even tick, 180 after an odd one.
    float rand45g = 0;       ///< Shared random angle up to 45 degrees, drawn at odd ticks.
    float rand90g = 0;       ///< Up to 90, at odd ticks.
    float rand180g = 0;      ///< Up to 180, at even ticks.
    float rand360g = 0;      ///< Up to 360, at even ticks.
    bool pause = false;      ///< Time runs on, but play stands still.
    ControlLock movOff{};    ///< Whether the player is in control.
    float iniT = 0;          ///< Seconds left of the opening.
    float din = 0;           ///< Money.
    int dif = 0;             ///< Difficulty: the faces on the rivals' decision dice.
    bool barOpt = false;     ///< The quick bar is open.
    float vento = 0;         ///< Wind heading, a yaw in degrees.
    TutorialState tuto{};    ///< The kite tutorial.
    Bonus bonus{};           ///< Request: a reward to pay.
    int xpShow = 0;          ///< Request: experience to show and add.
    float xpT = 0;           ///< Seconds into the experience popup.
    bool levelReset = false; ///< Request: go back to level 0.
    ChestState bau{};        ///< The reward chest.

    bool evenSecond() const { return clockS % 2 == 0; }

    /// Adds to the experience popup and starts it again.
    void earnExperience(int points) {
        xpShow += points;
        xpT = 0;
    }
};

/// The gameplay settings.
struct GamePlayState {
    Language ling{};  ///< The language of all texts.
    bool hud = false; ///< Rival kites have screen markers.
};

/// The audio settings.
struct SomState {
    bool music = false; ///< Background music plays.
};

/// The graphics settings.
struct GraficoState {
    int somb = 0;     ///< Shadow level, 0..4.
    int nmap = 0;     ///< Normal-map quality, 0..2.
    bool efe = false; ///< Cloth and other extra effects run.
};

/// The advert network.
struct AdsInitializerState {
    bool adsOn = false; ///< It has started.
};

/// The player's character.
struct MovPlayerState {
    PlayerMode movAct{};   ///< What the player is doing.
    KnockDown hitTip{};    ///< Whether the player is knocked down.
    bool ragDoll = false;  ///< The body is limp.
    float airTime = 0;     ///< Seconds in the air.
    float colEx = 0;       ///< Camera clearance timer; runs from 0.2 to 1 while a wall is close behind.
    bool fadeMove = false; ///< The movement stick is held while stick fade is on.
    bool zoomX = false;    ///< The zoom view is on.

    bool inVehicle() const { return movAct == PlayerMode::Bike || movAct == PlayerMode::Car; }
    bool onFoot() const { return movAct == PlayerMode::OnFoot; }
    bool knockedDown() const { return hitTip != KnockDown::None; }
};

/// The options of the sticks.
struct UiVirtJoyLookState {
    bool fadeMode = false; ///< Held sticks fade instead of lighting up.
    bool viewEye = false;  ///< Look sticks show while held.
    float sensi = 30;      ///< Look sensitivity, 28..42.
    bool camMove = false;  ///< The on-foot look stick is held.
};

/// The player's shirt.
struct RoupaState {
    bool vejo = false; ///< It is on screen with its cloth running.
};

/// What the bicycle and the car both have.
struct VehicleState {
    float acel = 0;       ///< Forward speed in metres a second.
    bool goAcel = false;  ///< Accelerate or pedal is held.
    bool goBack = false;  ///< Brake and reverse is held.
    bool goRight = false; ///< Right is held.
    bool goLeft = false;  ///< Left is held.
};

struct CarState : VehicleState {
    int stockNitro = 0;     ///< Nitro charges in stock.
    bool nitro = false;     ///< A charge is burning.
    bool colCarOut = false; ///< A crash into traffic threw the player out; the traffic waits.
};

struct BikeState : VehicleState {
    bool goGrau = false;    ///< Wheelie is held.
    bool goPeRight = false; ///< Turning right while walking the bicycle.
    bool goPeLeft = false;  ///< Turning left while walking it.
    float chaoCheck = 0;    ///< Off-ground timer: 0 on the ground, and counting from 0.2 off it.
};

/// The zones underfoot.
struct PisoState {
    bool map = false; ///< The map is open.
    Rig botX1{};      ///< The rival in whose challenge zone the player stands.
};

/// One computer-flown kite.
struct RigState {
    struct Eixo {
        bool ativo = false;     ///< The kite is on its line and flown.
        bool closingIn = false; ///< It attacks the player's kite from close by.
        ReelAction action{};    ///< What the reel is doing.
        LastAct lastAct{};      ///< How the kite tumbles once cut.
        int decide = 0;         ///< Decision die: the rig may attack above 1.
        int super = 0;          ///< Duellists only: 3 or more lights the speed trail.
        float distLin = 0;      ///< Line length in metres.
        float tgtDir = 0;       ///< The roll that points the kite at the player's.
        float backDir = 0;      ///< The roll that steering aims for.
    } eixo;

    struct Pip {
        KiteState relo{};   ///< Whether the kite is on its line.
        bool pipUp = false; ///< Request, companion only: launch for the duel.
    } pip;

    struct Lin {
        int hp = 0;          ///< Line strength in percent.
        bool cutLin = false; ///< The cut line is falling.
    } lin;

    struct Rabi {
        CatchState aparo{}; ///< Whether the cut kite hangs on the player's line.
    } rabi;
};

/// The companion.
struct Npc01State {
    CompanionState act{};   ///< Seated, on her feet or knocked down.
    CompanionCommand cmd{}; ///< What she was last told.
    bool x1 = false;        ///< The duel is against her.
    bool teleFnd = false;   ///< A duel is being set up.
    float dist = 0;         ///< Metres from the player.
};

/// The pro rival.
struct ProAiState {
    bool x1 = false; ///< The duel is against him.
};

/// The inventory and the player's line.
struct InventState {
    bool open = false;     ///< The kite wheel is open.
    int vagaQuant = 0;     ///< Occupied slots.
    int hp = 0;            ///< Line strength in percent; it has no bounds.
    int hpSave = 0;        ///< Full strength of the owned line.
    int shield = 0;        ///< Shield charges: each wins one contest.
    bool hitCrash = false; ///< Request: a crash threw the player.
    bool areaBuy = false;  ///< The player stands in a shop.
    bool rabiOpt = false;  ///< The chosen kite flies with a tail.
    std::array<bool, SlotCount> vagas{};

    /// Whether slot 1..8 is occupied.
    bool& vaga(int slot) { return vagas.at(slot - 1); }
};

/// The shop.
struct LojaState {
    bool open = false; ///< Its panel is open.
    int corLin = 0;    ///< The line's look: 0 plain, or 1..12.
};

/// Where the player is.
struct SaveState {
    int playerArea = 0;    ///< City area 1..4; 0 before the first is entered.
    int arena = 0;         ///< Area pulse: the new area's number for 0.4 s, then -1 for 0.2 s, else 0.
    bool areaPipa = false; ///< The player is where the companion can fly a kite.
    bool x1Load = false;   ///< A duel is on offer.
};

/// The traffic.
struct CarrosState {
    int horn = 0; ///< Request: the car, 1..4, that should honk.
};

/// Everything that components tell each other. It outlives scenes. Each group is named after the
/// component that owns it.
struct GameState {
    EixoState eixo;
    PipaState pipa;
    LinhaState linha;
    RabiState rabi;
    CamPipaState camPipa;
    X1arenaState x1arena;
    MenuState menu;
    GamePlayState gamePlay;
    SomState som;
    GraficoState grafico;
    AdsInitializerState adsInitializer;
    MovPlayerState movPlayer;
    UiVirtJoyLookState uiVirtJoyLook;
    RoupaState roupa;
    CarState car;
    BikeState bike;
    PisoState piso;
    Npc01State npc01;
    ProAiState proAi;
    InventState invent;
    LojaState loja;
    SaveState save;
    CarrosState carros;
    std::array<RigState, RigCount> rigs;

    RigState& rig(Rig which) { return rigs.at(numberOf(which) - 1); }
    const RigState& rig(Rig which) const { return rigs.at(numberOf(which) - 1); }

    /// For a new city: ends all that the last game left in progress. Money, pending rewards, settings,
    /// dice and the tail option carry over.
    void beginGame();
};

} // namespace game
