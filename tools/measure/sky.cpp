// Measures how lively the sky is for a player who just holds a line: measure-sky [SEEDS [MINUTES [AREA]]].

#include "drive/playthrough.h"
#include "engine/physics/physics_world.h"
#include "game/kite/contest.h"
#include "game/kite/linha.h"
#include "game/kite/pipa.h"
#include "game/state/tags.h"
#include "scenes/city/layers.h"
#include "scenes/city/layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

namespace {

using namespace game;
namespace layout = scenes::layout;

constexpr float HeldLength = 50;

/// Everywhere that can be walked to from a place, without jumping down.
class Walkable {
public:
    // Floods outward breadth-first in steps of one Cell: each floor reached for the first time
    // joins the queue and is later tried in four directions. It ends because visit refuses floors
    // that are already known.
    Walkable(PhysicsWorld& physics, Vec3 from) {
        std::deque<Vec3> open{from};
        for (; !open.empty(); open.pop_front())
            for (const Vec3 way : {axis::Right, -axis::Right, axis::Forward, -axis::Forward}) {
                const std::optional<Vec3> next = stride(physics, open.front(), way * Cell);
                if (next && visit(*next)) open.push_back(*next);
            }
    }

    /// Whether somebody standing near touches a kite that lies there.
    bool reaches(Vec3 kite) const {
        // The kite may lie from half a metre below the floor to 2.2 m above it: over a floor at
        // 10, one at 12 is in reach and one at 12.5 is not.
        const auto atHand = [&](float floor) { return between(kite.y - floor, -0.5f, 2.2f); };
        // Looks in the kite's own cell and the eight around it, so a kite just off the edge of a
        // floor still counts.
        for (const float x : {-Cell, 0.0f, Cell})
            for (const float z : {-Cell, 0.0f, Cell}) {
                const auto found = floors_.find(cellOf(kite + Vec3(x, 0, z)));
                if (found != floors_.end() && std::ranges::any_of(found->second, atHand)) return true;
            }
        return false;
    }

private:
    static constexpr float Cell = 0.5f;

    // Rounds to the nearest cell, so cells are centred on multiples of half a metre: x = 1.3 gives
    // 2.6 and so cell 3.
    static std::pair<long, long> cellOf(Vec3 at) {
        return {std::lround(at.x / Cell), std::lround(at.z / Cell)};
    }

    // The floor one step further on, or nothing if a limit's strip covers that point, something
    // solid is in the way at hip height, or no floor is near. The ray starts 0.8 m above the old
    // floor and is 1.6 m long, so a step can lead at most 0.8 m up or down.
    static std::optional<Vec3> stride(PhysicsWorld& physics, Vec3 from, Vec3 way) {
        const Vec3 hip = from + axis::Up * 0.8f;
        const auto turnsBack = [&](const layout::Limit& limit) {
            return limit.strip.contains({hip.x + way.x, hip.z + way.z});
        };
        if (std::ranges::any_of(layout::Limits, turnsBack)) return {};
        if (physics.sphereCast(hip, hip + way, 0.2f, scenes::layer::World)) return {};
        const auto floor = physics.raycast(hip + way, hip + way - axis::Up * 1.6f, scenes::layer::World);
        return floor ? std::optional(floor->point) : std::nullopt;
    }

    // Floors less than a metre apart in one cell count as the same. With 10.0 known, 10.6 is
    // refused, while 11.5 is kept as another storey.
    bool visit(Vec3 at) {
        std::vector<float>& known = floors_[cellOf(at)];
        if (std::ranges::any_of(known, [&](float floor) { return std::abs(floor - at.y) < 1; })) return false;
        known.push_back(at.y);
        return true;
    }

    // The heights of the floors in each cell; there can be several, one above the other.
    std::map<std::pair<long, long>, std::vector<float>> floors_;
};

struct Tally {
    std::vector<float> firstMeetings;
    double seconds = 0, kiteSeconds = 0;
    int contests = 0, tangles = 0, losses = 0, lossesToScenery = 0, landings = 0, reachable = 0, catches = 0;
};

/// Tells of all that touches the collider on its object.
class Spy : public Component {
public:
    Spy(Object& object, std::function<void(const Collider&)> tell)
        : Component(object), tell_(std::move(tell)) {}
    void onTriggerEnter(const Collider& other) override { tell_(other); }

private:
    std::function<void(const Collider&)> tell_;
};

/// One game in one area.
class Watch {
public:
    // The spies keep references to this object and to its rivals_, so a Watch has to stay where it
    // was built for as long as its game runs.
    Watch(int area, int seed, Tally& tally)
        : game_({.seed = static_cast<std::uint64_t>(seed), .framesPerSecond = 50}), tally_(tally) {
        game_.toCity();
        game_.go(layout::area(area).ground.position);
        game_.object("MyLinLine").add<Spy>([this](const Collider& other) {
            notePlayerContact(rigOf(other));
        });
        for (int number = 1; number <= RivalCount; ++number) {
            const std::string name = nameOf(rigNumbered(number));
            Rival& rival = rivals_[number - 1];
            rival.copy = game_.object(name + "PipClone").find<Collider>();
            game_.object(name + "Line").add<Spy>([&rival](const Collider& other) {
                rival.touchedScenery |= isGroundOrScenery(other);
            });
        }
    }

    Walkable survey() { return {game_.scene().system<PhysicsWorld>(), game_.where("Player")}; }

    void run(float seconds, const Walkable& walkable) {
        for (; now_ < seconds; now_ += game_.frameSeconds()) {
            holdLine();
            // Read before the frame, to tell a tangle that begins in it from one that goes on. One
            // that goes on is not counted again but keeps lastMet fresh.
            const Rig tangled = state_.eixo.embol;
            game_.runFrame();
            if (state_.eixo.embol != Rig::None)
                noteMeeting(state_.eixo.embol, tangled == Rig::None, tally_.tangles);
            for (int number = 1; number <= RivalCount; ++number) follow(number, walkable);
        }
        tally_.seconds += seconds;
        // A game without a meeting enters its full length, so the list has one entry for each
        // game.
        tally_.firstMeetings.push_back(first_.value_or(seconds));
    }

private:
    struct Rival {
        const Collider* copy = nullptr;
        RigState before;
        bool touchedScenery = false;
        bool copyDropping = false;
        // Far enough back that a touch at time 0 already counts as a meeting.
        float lastMet = -100;
    };

    /// Goes round the wheel, so as never to run out of kites.
    void holdLine() {
        if (state_.movPlayer.onFoot() && state_.pipa.relo == KiteState::Stowed) {
            state_.movPlayer.movAct = PlayerMode::Kite;
            game_.object("MyFullDock").find<Pipa>()->Retoma();
            game_.object("MyLinLine").find<Linha>()->LoadLinha();
        }
        // Decided anew before each frame: true while dist is under 50, false from there on.
        state_.eixo.vai = state_.eixo.dist < HeldLength;
    }

    // Touches of the rival that the player is tangled with are left out, since run notes those as
    // a tangle.
    void notePlayerContact(Rig rig) {
        if (isBot(rig) && rig != state_.eixo.embol) noteMeeting(rig, true, tally_.contests);
    }

    /// Touches of the same rival within moments of each other are one meeting.
    void noteMeeting(Rig rig, bool begins, int& count) {
        if (!isBot(rig)) return;
        float& lastMet = rivals_[numberOf(rig) - 1].lastMet;
        // Every touch moves lastMet, so touches at 10, 11.5 and 13 s are one meeting and the next
        // at 15.5 s is a second. Both kinds share lastMet: a contest that becomes a tangle within
        // two seconds stays one contest.
        if (begins && now_ - lastMet > 2) ++count;
        lastMet = now_;
        if (!first_) first_ = now_;
    }

    // Compares the rival's state after this frame with the copy kept from the frame before, and
    // counts the changes. It has to run once after every frame, or changes are missed.
    void follow(int number, const Walkable& walkable) {
        Rival& rival = rivals_[number - 1];
        const RigState& rig = state_.rig(rigNumbered(number));
        const bool up = rig.pip.relo == KiteState::OnLine;
        if (up) tally_.kiteSeconds += game_.frameSeconds();
        if (!up && rival.before.pip.relo == KiteState::OnLine) {
            ++tally_.losses;
            // The flag is cleared at the end of each follow, so it tells only of touches in the
            // very frame in which the kite was lost.
            tally_.lossesToScenery += rival.touchedScenery;
        }
        tally_.catches += rig.rabi.aparo == CatchState::Caught && rival.before.rabi.aparo == CatchState::None;

        // A copy that is lost under the world is hidden while it is still solid.
        const bool dropping = rival.copy->object().shown() && !rival.copy->isTrigger();
        // The drop is over once the copy is a trigger or hidden. Both count as a landing, and
        // where the copy is at that moment decides whether it was in reach.
        if (rival.copyDropping && !dropping) {
            ++tally_.landings;
            tally_.reachable += walkable.reaches(rival.copy->object().position()) ||
                                glm::distance(rival.copy->object().position(), game_.where("Player")) < 2;
        }
        // Written in place, so the reference that the line's spy holds stays good. Only the
        // collider and lastMet carry over.
        rival = {rival.copy, rig, false, dropping, rival.lastMet};
    }

    drive::Playthrough game_;
    GameState& state_ = game_.state();
    Tally& tally_;
    std::array<Rival, RivalCount> rivals_;
    float now_ = 0;
    std::optional<float> first_;
};

void print(int area, Tally tally) {
    // With nothing to count, the whole is taken as 1, which gives 0 % instead of a division by
    // zero.
    const auto percent = [](int part, int whole) { return 100.0 * part / std::max(whole, 1); };
    const int meetings = tally.contests + tally.tangles;
    std::ranges::sort(tally.firstMeetings);
    fmt::print("| {} | {:.0f} s | {:.1f} | {:.1f} | {:.0f} % | {:.0f} % of {} | {:.0f} % of {} | {} |\n",
               area, tally.firstMeetings[tally.firstMeetings.size() / 2], meetings * 60 / tally.seconds,
               tally.kiteSeconds / tally.seconds, percent(tally.tangles, meetings),
               percent(tally.lossesToScenery, tally.losses), tally.losses,
               percent(tally.reachable, tally.landings), tally.landings, tally.catches);
}

} // namespace

int main(int count, char** arguments) {
    const auto argument = [&](int index, int fallback) {
        return index < count ? std::stoi(arguments[index]) : fallback;
    };
    // At least one game, since print takes a median and cannot do so from an empty list.
    const int seeds = std::max(argument(1, 10), 1);
    const auto seconds = static_cast<float>(60 * argument(2, 5));

    fmt::print("| area | first meeting | meetings a minute | rivals up | tangles | losses to scenery | "
               "landed in reach | "
               "catches |\n|-|-|-|-|-|-|-|-|\n");
    std::optional<Walkable> walkable;
    // Without AREA this runs from 1 to AreaCount. With it both ends are the same, so one area is
    // played, or none if the number is above AreaCount.
    for (int area = argument(3, 1); area <= std::min(argument(3, AreaCount), AreaCount); ++area) {
        Tally tally;
        for (int seed = 1; seed <= seeds; ++seed) {
            // Area 2 with seed 3 plays game seed 203, so areas do not share seeds while SEEDS is
            // 100 or less.
            Watch watch(area, 100 * area + seed, tally);
            // Surveyed once, before the first game is run, and used for all the areas and seeds
            // that follow.
            if (!walkable) walkable = watch.survey();
            watch.run(seconds, *walkable);
        }
        print(area, tally);
    }
}
