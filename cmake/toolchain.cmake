if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Dravelund needs clang 19 or later: g++ 12 destroys a temporary inside a co_await expression "
                        "twice. Run scripts/setup and configure with a preset.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add: one seed gives one game on every processor.
set(language_options -fPIE -pthread -ffp-contract=off -DGLM_FORCE_CTOR_INIT -DGTEST_HAS_PTHREAD=1)
add_compile_options(${language_options} -Wall -Wextra -Wshadow -Wfloat-conversion -Wimplicit-fallthrough
                    -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=mold -pthread)

# Paths are made relative to the project, so that several checkouts share one cache; the objects name their files
# relative to it too, so that a failure names the file of the checkout that runs, whichever filled the cache.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
