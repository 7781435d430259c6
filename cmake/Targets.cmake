# The kinds of target. Layers are object libraries, so that classes which register themselves are always linked.

set(AMBERWICK_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector>)

# Every source below the folder `name` but its main.cpp. `below` is the layer that it stands on.
function(amberwick_layer name below)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}-objects OBJECT ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_precompile_headers(${name}-objects PRIVATE ${AMBERWICK_STANDARD_HEADERS})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE $<FILTER:$<TARGET_OBJECTS:${name}-objects>,EXCLUDE,[.]pch> ${below})
    add_dependencies(${name} ${name}-objects)
endfunction()

function(amberwick_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;SOURCES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LAYERS})
endfunction()
