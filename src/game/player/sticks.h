#pragma once

#include "engine/input/player_input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "game/state/game.h"

namespace game {

/// A stick whose base jumps to wherever a finger comes down in its area.
class FloatingStick : public ui::StickArea {
public:
    struct Links {
        ui::Element& containerRect; ///< The base; its size sets how far the finger travels.
        ui::Element& handleRect;
        ui::Image& baseImage;
        ui::Image& handleImage;
        Color rest;
        Color heldBase;
        Color heldHandle;
    };

    /// What sets one stick apart from another.
    struct Shape {
        const char* name;
        /// How far the handle goes at full throw.
        float joystickRange;
        Vec2 home;
        /// Let go with its base outside these corners, the stick returns home.
        Vec2 keptFrom, keptTo;
    };

    std::vector<std::string> operations() const override { return {shape_.name}; }
    Vec2 travelFor(Vec2 value) const override;
    bool held() const override { return held_; }

    void onPress(Vec2 point) override;
    void onDrag(Vec2 point) override;
    void onRelease(bool inside) override;

protected:
    FloatingStick(Object& object, Game& game, const Shape& shape, const Links& links);

    /// The finger came down or left.
    virtual void onHeld(bool held) = 0;
    /// The stick's value, which passes 1 when the finger goes beyond the base.
    virtual void onValue(Vec2 /*value*/) {}

    void light(bool lit);
    /// Lights the stick or, with stick fade on, leaves that to whoever reads `fading`.
    void lightOrFade(bool held, bool& fading);
    void goHome();

    GameState& state;

private:
    Shape shape_;
    Links links_;
    bool held_ = false;
};

/// Walks.
class UiVirtJoyMove : public FloatingStick {
public:
    UiVirtJoyMove(Object& object, Game& game, const Links& links, PlayerInput& input);

    /// Draws the eye to the stick: back home, and lit as if held.
    void TesteCtr();

private:
    void onHeld(bool held) override { lightOrFade(held, state.movPlayer.fadeMove); }
    void onValue(Vec2 value) override { input_.move = value; }

    PlayerInput& input_;
};

/// Turns the camera on foot.
class UiVirtJoyLook : public FloatingStick {
public:
    UiVirtJoyLook(Object& object, Game& game, const Links& links, PlayerInput& input,
                  const Object& persoPack);

    /// Sizes the touch area: the whole screen in the wardrobe, else its right side.
    void CheckMovAct();

private:
    void onHeld(bool held) override;
    void onValue(Vec2 value) override { input_.look = value * state.uiVirtJoyLook.sensi; }

    PlayerInput& input_;
    const Object& persoPack_; ///< The wardrobe's panel.
};

/// A look stick whose handle a camera reads for itself.
class CameraStick : public FloatingStick {
public:
    /// For the kite camera, and for the vehicle camera.
    static const Shape UiPipaLook, UiVeicLook;

    CameraStick(Object& object, Game& game, const Shape& shape, const Links& links)
        : FloatingStick(object, game, shape, links) {}

private:
    void onHeld(bool held) override { light(held && state.uiVirtJoyLook.viewEye); }
};

/// Steers the kite; the reel reads its handle.
class UiDesbic : public FloatingStick {
public:
    UiDesbic(Object& object, Game& game, const Links& links);

private:
    void onHeld(bool held) override;
};

} // namespace game
