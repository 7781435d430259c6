# Compiler choice, flags and output folders.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 miscompiles coroutine arguments. Configure with 'cmake --preset release', which uses clang 16.")
endif()

option(AMBERWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(AMBERWICK_FUZZ "Build amberwick-fuzz, which scripts/fuzz runs" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -gdwarf-4")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Everything is position-independent in the same way, so that one precompiled header serves all targets.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR})
# The release build leaves out code that nothing calls and folds identical functions whose address nothing takes. The
# system maps a program's code in runs of pages around each one read, so the smaller the code, the less is resident.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT AMBERWICK_SANITIZE)
    add_compile_options(-ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections LINKER:--icf=safe)
endif()

if(AMBERWICK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

if(AMBERWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)

# The programs find their data in ../share: the sources' assets and settings, and what the content build makes.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/share)
foreach(folder assets config)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/share/${folder} SYMBOLIC)
endforeach()
