#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics.h"
#include "game/state/behaviour.h"

namespace game {

/// The player's money: its loading, its readouts and the paying of rewards. It sits on the clock's trigger.
class MenuMoney : public Behaviour {
public:
    /// Money, a shield charge and a nitro charge.
    static constexpr int PieceCount = 3;

    struct Links {
        /// The readouts of the game's screen and of the pause page.
        Refs<ui::Text, 2> dinHud;
        ui::Element& moneyPanel;
        /// The advert offer; while it shows, so does the money.
        const Object& adGo;
        /// The reward animation: pieces that fly to their targets, and the rays that spin behind them.
        ui::Element& bonusGo;
        Refs<ui::Element, PieceCount> bn, tgt, rays;
        /// The source of the button sounds.
        AudioSource& aud;
        ClipRef moneySound;
        Spawner coins;
        const Object& coinsAt;
    };

    MenuMoney(Object& object, Game& game, const Links& links)
        : Behaviour(object, game, "Menu"), links_(links) {}

    void start() override { run(Ini()); }
    void frame(float dt) override;
    void onTriggerEnter(const Collider& other) override;

    /// Pays the pending reward.
    void BonusOk();
    /// Puts the reward's pieces back at their start, in a shower of coins.
    void ReporBonus();
    /// Plays the money sound.
    void DinSom() { links_.aud.playIfSilent(links_.moneySound); }

private:
    /// Loads the money; nobody begins a game penniless.
    Sequence Ini();
    /// Stores the money, and gives the charges that come with every reward.
    Sequence SaveDin();
    /// Hides the money panel, unless something calls for it again by then.
    Sequence HideDin();
    bool moneyMatters() const;
    void animateBonus(float dt);
    void resetPieces();

    Links links_;
    float bonusT_ = 0; ///< Seconds into the reward animation.
};

} // namespace game
