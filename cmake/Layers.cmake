# What every layer is compiled with.
add_library(basics INTERFACE)
target_link_libraries(basics INTERFACE glm::glm fmt::fmt Threads::Threads)
target_compile_definitions(basics INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library of a folder. Its include path holds a link to that folder alone, so
# `#include "name/..."` builds only in the layer itself and in those that name it under USES.
function(add_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC basics ${layer_USES})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
