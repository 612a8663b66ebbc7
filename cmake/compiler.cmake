set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # Without this sloppiness ccache passes over every file that uses the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wnon-virtual-dtor
                    -Woverloaded-virtual -Wimplicit-fallthrough)
if(LUNORA_WERROR)
  add_compile_options(-Werror)
endif()

# GCC 12 reports these inside the standard library's own string and vector code when optimising.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
endif()

# A target links this to be sanitised; the bake does not, as it only runs during the build.
add_library(lunora_sanitizers INTERFACE)
if(LUNORA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(lunora_sanitizers INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_compile_definitions(lunora_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(lunora_sanitizers INTERFACE ${sanitizers})
endif()
