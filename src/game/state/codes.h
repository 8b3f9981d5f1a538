#pragma once

/// The codes of the game-wide fields. Their numbers are stored, and are what tools read and write.
namespace game {

enum class SceneId { Hardware, IniTela, Stage00 };

enum class Language { Portuguese, English, Spanish, Count };

enum class PlayerMode { OnFoot = 0, Kite = 1, Bike = 2, Car = 3, CameraReturn = 10, Opening = 11 };

enum class ControlLock { Free, Locked, Vehicle };

enum class KnockDown { None = 0, Down = 2 };

enum class KiteState { Cut = -1, Stowed = 0, OnLine = 1 };

/// What a reel last did, which decides how its kite tumbles once cut.
enum class LastAct { Idle, Working, Falling };

enum class KiteView { Behind, Side, Free };

enum class ReelAction { Hold, Pull, Steer, Spin, GiveLine, ReelIn };

enum class CatchState { Torn = -1, None = 0, Caught = 1 };

/// The computer's kite rigs: ten rivals, the companion and the pro rival. Also the tangle code.
enum class Rig { None, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, Fnd, Pro };

enum class DuelState { Closing = -1, None = 0, Running = 1 };

/// Of a round or a duel, for the player.
enum class Outcome { Lost = -1, Open = 0, Won = 1 };

enum class TutorialState { Closing = -1, None = 0, Running = 1 };

/// A reward that is waiting to be paid: 4 or 10 in money.
enum class Bonus { None = 0, Small = 1, Large = 3 };

enum class ChestState { Taken = -1, Idle = 0, Open = 1 };

enum class CompanionState { Down = -1, Seated = 0, Active = 1 };

enum class CompanionCommand { Stay, Follow, FlyKite, Duel, Dismissed };

constexpr int RivalCount = 10;
constexpr int RigCount = 12;
constexpr int AreaCount = 4;
constexpr int SlotCount = 8;
constexpr int TrafficCarCount = 4;

/// A rig's number: 1..10 for the rivals, 11 and 12 for the companion and the pro rival.
constexpr int numberOf(Rig rig) {
    return static_cast<int>(rig);
}

constexpr Rig rigNumbered(int number) {
    return static_cast<Rig>(number);
}

/// "B01".."B10", "Fnd" or "Pro": the prefix of a rig's components and the tag of its line.
constexpr const char* nameOf(Rig rig) {
    constexpr const char* Names[]{"",    "B01", "B02", "B03", "B04", "B05", "B06",
                                  "B07", "B08", "B09", "B10", "Fnd", "Pro"};
    return Names[numberOf(rig)];
}

} // namespace game
