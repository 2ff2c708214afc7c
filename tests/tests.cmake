include(GoogleTest)
add_precompiled_header(testing cmake/precompiled.h tests/support/precompiled.h)

glob_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "^tests/(bench|fuzz)/")
add_executable(unit_tests ${test_sources})
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE playtest_driver GTest::gmock GTest::gtest_main PkgConfig::test_libraries)
use_precompiled_header(unit_tests testing)
add_dependencies(unit_tests cooked playtest dravelund)
# A unit test that takes more than a few seconds is listed here, run on its own and labelled long like the long
# playtests, so that `ctest -LE long` stays quick.
set(long_unit_tests MetaWalk.NothingIsLostOrDoubledThroughRestartsAndAWanderingCalendar)
list(JOIN long_unit_tests ":" long_filter)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_FILTER "-${long_filter}")
foreach(name ${long_unit_tests})
    add_test(NAME ${name} COMMAND unit_tests --gtest_filter=${name})
    set_tests_properties(${name} PROPERTIES LABELS long COST 100)
endforeach()

glob_sources(bench_sources tests/bench)
if(bench_sources)
    add_executable(bench ${bench_sources})
    target_include_directories(bench PRIVATE tests)
    target_link_libraries(bench PRIVATE playtest_driver benchmark::benchmark_main)
    use_precompiled_header(bench common)
    add_dependencies(bench cooked)
    # Every benchmark once, briefly and untimed, so that one that no longer runs fails here. A logged error or
    # exception is echoed to the standard error stream, and a benchmark that gives up says "ERROR OCCURRED". The drawn
    # stage needs a display.
    add_test(NAME Benchmarks COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:bench> --benchmark_min_time=0.000001)
    set_tests_properties(Benchmarks PROPERTIES LABELS long COST 100 ENVIRONMENT DRAVELUND_BENCH_BRIEF=1
                         FAIL_REGULAR_EXPRESSION "[0-9] (Error|Exception): |ERROR OCCURRED|terminate called")
endif()

# Every script directly in tests/playtests is a test; those in its folders are for them to include.
file(GLOB playtests CONFIGURE_DEPENDS tests/playtests/*.yaml)
foreach(script ${playtests})
    cmake_path(GET script STEM name)
    add_test(NAME Playtest.${name} COMMAND playtest ${script})
    # A script that takes more than a few seconds says so in its first line, and `ctest -LE long` leaves it out.
    file(STRINGS ${script} is_long LIMIT_COUNT 1 REGEX "^# Long")
    if(is_long)
        set_tests_properties(Playtest.${name} PROPERTIES LABELS long COST 100)
    endif()
endforeach()

# The build's check of the modules' order, held to planted includes.
add_test(NAME CheckLayers COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/check_layers_test)

# The guides name only what the code has.
add_test(NAME DocsNames COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/docs_names_test)

# A minute of a busy run on several seeds, heard part by part.
add_test(NAME Mix COMMAND ${PROJECT_SOURCE_DIR}/scripts/measure-mix $<TARGET_FILE:playtest>)

# Built by the fuzz preset, whose every object carries the coverage that libFuzzer steers by. scripts/fuzz runs them.
if(DRAVELUND_FUZZ)
    foreach(target save content)
        add_executable(fuzz_${target} tests/fuzz/${target}_fuzz.cpp)
        target_include_directories(fuzz_${target} PRIVATE tests)
        target_link_libraries(fuzz_${target} PRIVATE game)
        target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
        use_precompiled_header(fuzz_${target} common)
        add_dependencies(fuzz_${target} cooked)
    endforeach()
endif()
