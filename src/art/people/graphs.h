#pragma once

#include "art/people/person.h"
#include "engine/anim/anim_graph.h"

#include <map>

namespace art {

/// A kit: how the body answers to parameters in each role, and how the face does.
struct PersonGraphs {
    explicit PersonGraphs(Library& library);

    std::map<Role, AnimGraph> body;
    AnimGraph face;
};

} // namespace art
