# Only library headers are precompiled, so that editing the game never rebuilds this.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(lunora_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(lunora_precompiled PUBLIC lunora_sanitizers fmt::fmt glm::glm
                                                nlohmann_json::nlohmann_json)
target_precompile_headers(lunora_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <optional> <random> <ranges> <set> <span> <string> <unordered_map> <vector>
  <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

# Gives `target` the include root, the sanitizers and the precompiled header.
function(lunora_target target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC lunora_sanitizers fmt::fmt glm::glm
                                         nlohmann_json::nlohmann_json)
  target_precompile_headers(${target} REUSE_FROM lunora_precompiled)
endfunction()

# Makes the library lunora_<name> from every source below the current folder but main.cpp.
# The remaining arguments go to target_link_libraries.
function(lunora_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(lunora_${name} STATIC ${sources})
  lunora_target(lunora_${name})
  target_link_libraries(lunora_${name} ${ARGN})
endfunction()

# Makes the program `name` from the current folder's main.cpp and `library`.
function(lunora_program name library)
  add_executable(${name} main.cpp)
  lunora_target(${name})
  target_link_libraries(${name} PRIVATE ${library})
endfunction()
