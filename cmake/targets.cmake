# Sets `result` to the .cpp files below the given folders, relative to the project.
function(glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${ARGN})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Precompiles the given headers into `name`.pch. They are piped in, not named, so that the result holds no path of
# this checkout. CMake's own precompiled headers do, which keeps checkouts from sharing a compiler cache.
function(add_precompiled_header name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name}.pch DEPENDS ${ARGN} WORKING_DIRECTORY /
        COMMAND cat ${ARGN} | ${CMAKE_CXX_COMPILER} ${flags} ${language_options} -std=c++20 -fpch-instantiate-templates
                -Xclang -fno-pch-timestamp -x c++-header - -o ${PROJECT_BINARY_DIR}/${name}.pch)
    add_custom_target(${name}_pch DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
endfunction()

function(use_precompiled_header target name)
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${PROJECT_BINARY_DIR}/${name}.pch")
    add_dependencies(${target} ${name}_pch)
endfunction()

add_precompiled_header(common cmake/precompiled.h)

function(add_layer name)
    cmake_parse_arguments(layer "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    if(NOT layer_SOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${layer_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
    use_precompiled_header(${name} common)
endfunction()

# Thin archives only name their objects, so one changed file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(CMAKE_CXX_FLAGS_DEBUG MATCHES "-fsanitize=address")
    add_library(sanitizers OBJECT cmake/sanitizers.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizers>)
endif()
