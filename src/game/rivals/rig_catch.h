#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/kite/line_shape.h"
#include "game/kite/link_chain.h"
#include "game/rivals/rig_part.h"
#include "game/rivals/rig_rabi.h"

namespace game {

/// Catches a rival's cut kite on the player's line. Until then a hidden copy keeps to the loose kite, as
/// it is drawn, and the sensor lies along the copy. Once caught, the copy hangs on the line by the middle
/// of its tail, and slides to the hand as the player takes in line. It lives on the sensor's object, which
/// has no parent.
class RigCatch : public RigPart {
public:
    /// The copy's head and its tail, which has as many links as the kite's own, so that the sensor reaches
    /// the tail's end as it is drawn.
    static constexpr int CopyLinks = RigRabi::LinkCount + 1;

    struct Links {
        /// Meets the player's line. It lies along the rim of the copy's sail and along its tail.
        ChainCollider& sensor;
        const Polyline& linT; ///< The player's line.
        /// The real kite's sail and tail, which the copy rides until it is caught.
        const Object& sail;
        const LineRenderer& tail;
        /// The copy's chain. Link 0 is the copy itself, which the inventory collects.
        LinkChain::Links rabC;
        Object& pipApRot;   ///< The part of it that spins: its sail.
        const Object& cai;  ///< What it falls toward.
        MaterialRef design; ///< Of the real kite.
        MaterialRef copyDesign;
        Spawner tear, landing;
        AudioSource& aud;
    };

    RigCatch(Object& object, Game& game, Rig rig, Links links);

    void fixedStep(float dt) override;
    void onTriggerEnter(const Collider& other) override;

private:
    /// Starts a catch, if there is a loose kite to catch.
    void PosAparo();
    int nearestLinePoint(Vec3 point) const;
    void ride();
    void hang(float dt);
    void slide();
    void strain(float dt);
    void fall(float dt);

    Links links_;
    CatchState& aparo_ = own.rabi.aparo;
    LinkChain chain_{links_.rabC};
    Object& cloneAparo_ = chain_.root();

    Vec3 pivo_{};        ///< Where the copy hangs from.
    int tgt_ = 0;        ///< The line point that it is making for.
    float veloPivo_ = 0; ///< The rate at which it does.
    float fatiTime_ = 0; ///< Seconds that the player has pulled without a break.
};

} // namespace game
