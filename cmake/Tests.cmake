enable_testing()
include(GoogleTest)

sources_in(test_sources tests)
add_executable(unit_tests ${test_sources})
target_include_directories(unit_tests PRIVATE tests)
target_link_libraries(unit_tests PRIVATE app GTest::gmock GTest::gtest_main)
# The store's tests make databases of shapes that the game never makes.
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
target_link_libraries(unit_tests PRIVATE PkgConfig::Sqlite)
# The tests' own code takes far longer to optimise than to run.
target_compile_options(unit_tests PRIVATE -O0)
target_precompile_headers(unit_tests PRIVATE <engine/Core.h> <gmock/gmock.h> <gtest/gtest.h>)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)

add_test(NAME content.check COMMAND playtest --check)
add_test(NAME play.same-when-drawn COMMAND "${PROJECT_SOURCE_DIR}/tests/play/same-when-drawn" $<TARGET_FILE:playtest>)
foreach(through IN ITEMS Ingame Ingame1 Ingame2)
    add_test(NAME "play.in-sight-${through}" COMMAND "${PROJECT_SOURCE_DIR}/tests/play/in-sight" $<TARGET_FILE:playtest>
             "through-${through}")
endforeach()

# A circle of includes is refused with the scripts in it.
add_test(NAME play.include-circle COMMAND playtest "${PROJECT_SOURCE_DIR}/tests/play/flow/include-circle-a.inc")
set_tests_properties(play.include-circle PROPERTIES PASS_REGULAR_EXPRESSION
    "include-circle-b.inc:1: the scripts include one another without end: [^ ]*include-circle-a.inc includes [^ ]*include-circle-b.inc includes [^ ]*include-circle-a.inc")

file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests/play" tests/play/*.play)
foreach(script IN LISTS scripts)
    string(REGEX REPLACE "\\.play$" "" name "${script}")
    add_test(NAME "play.${name}" COMMAND playtest "${PROJECT_SOURCE_DIR}/tests/play/${script}")
endforeach()
add_test(NAME docs.obstacles COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-obstacles")
