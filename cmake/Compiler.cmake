set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Single-precision rounding is part of the rules, so no fused multiply-adds.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(DUNMARROW_WERROR)
    add_compile_options(-Werror)
endif()

# Both only save time; the build is the same without them.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# What the game and everything that links it is compiled with.
add_library(dunmarrow_options INTERFACE)
target_include_directories(dunmarrow_options INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
if(DUNMARROW_SANITIZERS)
    target_compile_options(dunmarrow_options INTERFACE
        -fsanitize=${DUNMARROW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(dunmarrow_options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(dunmarrow_options INTERFACE -fsanitize=${DUNMARROW_SANITIZERS})
endif()
