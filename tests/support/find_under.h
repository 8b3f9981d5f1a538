#pragma once

#include "engine/scene/object.h"

#include <stdexcept>

/// The first component of that type on one of the object's children.
template <class T>
T& findUnder(const engine::Object& parent) {
    for (const engine::Object* child : parent.children())
        if (T* found = child->find<T>()) return *found;
    throw std::logic_error("no such component under " + parent.name);
}
