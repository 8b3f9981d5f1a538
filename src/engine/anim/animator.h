#pragma once

#include "engine/scene/object.h"

#include <string_view>

namespace engine {

/// The name of an animation parameter or state, turned into a number when the game is compiled.
class AnimName {
public:
    constexpr AnimName(const char* name) {
        for (const char letter : std::string_view(name)) hash_ = (hash_ ^ std::uint8_t(letter)) * 16777619u;
    }
    bool operator==(const AnimName&) const = default;

private:
    std::uint32_t hash_ = 2166136261u;
};

/// Poses something from parameters that the rules set. Disabled, it holds its pose. The layers, states
/// and clips behind the parameters belong to the subclass.
class Animator : public Component {
public:
    using Component::Component;

    void setInt(AnimName parameter, int value) { setFloat(parameter, static_cast<float>(value)); }
    void setFloat(AnimName parameter, float value);
    /// Moves the parameter toward `target` so that it is most of the way there after `dampTime` seconds.
    void dampFloat(AnimName parameter, float target, float dampTime, float dt);
    /// A parameter that was never set reads 0.
    float getFloat(AnimName parameter) const;
    int getInt(AnimName parameter) const { return static_cast<int>(getFloat(parameter)); }

    /// How strongly a layer shows over those below it, 0..1.
    virtual void setLayerWeight(int /*layer*/, float /*weight*/) {}
    virtual bool inState(int /*layer*/, AnimName /*state*/) const { return false; }

private:
    float& slot(AnimName parameter);

    std::vector<std::pair<AnimName, float>> parameters_;
};

} // namespace engine
