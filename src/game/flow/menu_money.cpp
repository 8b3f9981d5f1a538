/*
 * Keeps the player's money in state.menu.din: loads it, shows it and pays rewards into it. While
 * state.menu.bonus is set, frame() runs the animation for two seconds; then BonusOk() pays and
 * starts SaveDin(). Clock ticks show the money panel while something concerns money, and
 * afterwards start its delayed hiding.
 */
#include "game/flow/menu_money.h"

#include "game/state/keys.h"
#include "game/state/tick.h"

namespace game {
namespace {

constexpr float StartingMoney = 10;
constexpr Vec2 PieceStart{-520, 220};
/// A duel's prize is shown lower down, clear of the winner's title.
constexpr Vec2 UnderDuelTitle{0, -250};
constexpr float BonusSeconds = 2;

} // namespace

Sequence MenuMoney::Ini() {
    state.menu.din = prefs.read(key::Din);
    co_await wait(0.4f);
    // A stored 0 becomes 10, while 1 or more is kept. The raise changes only the state here;
    // SaveDin() writes it with the next reward.
    if (state.menu.din < 1) state.menu.din = StartingMoney;
}

void MenuMoney::frame(float dt) {
    if (state.menu.bonus != Bonus::None) animateBonus(dt);
    for (ui::Text& readout : links_.dinHud) readout.set(game.currency(state.menu.din));
}

void MenuMoney::animateBonus(float dt) {
    links_.bonusGo.show();
    links_.bonusGo.setPosition(state.x1arena.final == Outcome::Won ? UnderDuelTitle : Vec2());
    for (int piece = 0; piece < PieceCount; ++piece) {
        links_.bn[piece].approachPosition(links_.tgt[piece].position(), 2, dt);
        links_.rays[piece].turn(-100 * dt);
    }
    bonusT_ += dt;
    if (bonusT_ <= BonusSeconds) return;

    links_.bonusGo.hide();
    // The pieces end near their targets, and the next reward has to fly them from the start again.
    resetPieces();
    BonusOk();
    DinSom();
    bonusT_ = 0;
}

void MenuMoney::resetPieces() {
    for (ui::Element& piece : links_.bn) piece.setPosition(PieceStart);
}

void MenuMoney::BonusOk() {
    // Taking and clearing the reward in one step makes a second call pay nothing.
    const Bonus bonus = std::exchange(state.menu.bonus, Bonus::None);
    if (bonus == Bonus::None) return;
    state.menu.din += bonus == Bonus::Large ? 10 : 4;
    run(SaveDin());
}

void MenuMoney::ReporBonus() {
    resetPieces();
    links_.coins(links_.coinsAt.pose());
}

Sequence MenuMoney::SaveDin() {
    prefs.write(key::Din, state.menu.din);
    ++state.invent.shield;
    ++state.car.stockNitro;
    co_await wait(0.2f);
    prefs.write(key::Shield, state.invent.shield);
}

bool MenuMoney::moneyMatters() const {
    return state.menu.bonus != Bonus::None || state.menu.bau == ChestState::Open || links_.adGo.shownSelf() ||
           state.invent.areaBuy || state.menu.barOpt;
}

void MenuMoney::onTriggerEnter(const Collider& other) {
    if (!isClockTick(other)) return;
    if (moneyMatters())
        links_.moneyPanel.show();
    else if (links_.moneyPanel.shownSelf())
        run(HideDin());
}

Sequence MenuMoney::HideDin() {
    co_await wait(4);
    // The case may have changed in four seconds, so it is tested again. A chest that is neither
    // open nor idle also keeps the panel, and a later tick tries again.
    if (!moneyMatters() && state.menu.bau == ChestState::Idle) links_.moneyPanel.hide();
}

} // namespace game
