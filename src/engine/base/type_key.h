#pragma once

namespace engine {

/// An identity of a type that compares as fast as a pointer.
using TypeKey = const void*;

template <class T>
TypeKey typeKey() {
    static constexpr char anchor = 0;
    return &anchor;
}

} // namespace engine
