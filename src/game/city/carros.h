#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/refs.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/state/behaviour.h"

namespace game {

/// The traffic: four cars that drive round two loops without end.
class Carros : public Behaviour {
public:
    using Loop = std::vector<Pose>;

    /// The wheels of a car.
    struct Wheels {
        Object& pivot;           ///< Steers.
        Object& otherPivot;      ///< Copies it.
        Object& chassis;         ///< Leans in a turn.
        Refs<Object, 3> rodaRot; ///< Roll.
    };

    struct CarLinks {
        Object& carT;            ///< The car; it drives while this is shown.
        Object& trig;            ///< Its horn trigger.
        const Renderer& carVejo; ///< Its wheels move while this is seen.
        const Renderer& somDist; ///< Its engine is heard while this is seen.
        AudioSource& aud;        ///< The engine.
        AudioSource& hornBz;     ///< The horn.
        MaterialRef carMat;      ///< The paint.
        Wheels roda;
    };

    struct Links {
        std::array<CarLinks, TrafficCarCount> cars;
        Loop wpA;                         ///< The waypoints of cars 1 and 3.
        Loop wpB;                         ///< Of cars 2 and 4.
        std::array<TextureRef, 6> carTex; ///< The paints.
        std::array<ClipRef, 9> bz;        ///< The horns.
        /// The player's root, which lies under a knocked-down body.
        const Object& player;
    };

    /// Which loop a car takes, the waypoint it first heads for, and the one where it is repainted on the way.
    struct Route {
        bool loopA;
        int first;
        int mid;
    };
    static constexpr std::array<Route, TrafficCarCount> Routes{
        {{true, 6, 28}, {false, 5, 31}, {true, 19, 28}, {false, 15, 31}}};

    Carros(Object& object, Game& game, Links links);

    void frame(float dt) override;
    void fixedStep(float dt) override;

private:
    struct Car : CarLinks {
        const Loop& loop;
        int mid;
        int curr;           ///< The waypoint that it heads for.
        float carDist = 0;  ///< How far off that was, at the last frame.
        float tmCurve = 0;  ///< Seconds that its wheels have been steering.
        float giraRoda = 0; ///< How fast they roll, in degrees a second.
        bool waits = false; ///< Something lies in its way.

        Vec3 target() const { return loop[curr].position; }
    };

    void drive(Car& car, float dt);
    /// Whether a player who cannot move out of its way, or a car that waits, is just ahead of it.
    bool mustWait(const Car& car) const;
    void passWaypoint(Car& car);
    void moveWheels(Car& car, float dt) const;
    static void steerWheels(Car& car, float dt);
    static void soundEngine(Car& car, float dt);
    /// Sounds the horn.
    Sequence Bibi(Car& car);

    Links links_;
    std::vector<Car> cars_;
};

} // namespace game
