#pragma once

#include <bitset>

namespace engine {

/// The letter keys, named by their capitals, and the space bar, named ' '.
class Keyboard {
public:
    bool held(char key) const { return held_[index(key)]; }
    /// Went down since the last frame.
    bool pressed(char key) const { return pressed_[index(key)]; }

    void set(char key, bool down) {
        if (down && !held(key)) pressed_.set(index(key));
        held_.set(index(key), down);
    }
    void endFrame() { pressed_.reset(); }
    void releaseAll() { *this = {}; }

private:
    static std::size_t index(char key) { return static_cast<unsigned char>(key); }

    std::bitset<256> held_;
    std::bitset<256> pressed_;
};

} // namespace engine
