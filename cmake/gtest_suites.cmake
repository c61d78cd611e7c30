# rx57_gtest_suites(TARGET [FIRST SUITE...])
#
# Registers each GoogleTest suite of TARGET as one ctest test that runs all
# of the suite's cases in one process, found by listing the program after
# every build (like gtest_discover_tests, which registers every case on its
# own). A process per case cost more than most cases: a tenth of a second
# each under the sanitizers, two thirds of the sanitized suite's time.
# Every case still runs and reports itself in the test's output; `ctest -R
# Suite` selects a suite, and `--gtest_filter` in the program one case.
# A suite whose cases all skip counts as skipped. The FIRST suites are
# started before the others, since the others fit around them on the cores.
set(RX57_GTEST_SUITES_LISTER ${CMAKE_CURRENT_LIST_DIR}/gtest_suites_list.cmake)

function(rx57_gtest_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FIRST")
  set(suites_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  string(REPLACE ";" "," first "${arg_FIRST}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${target}>" "-DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}"
            "-DSUITES_FILE=${suites_file}" "-DFIRST=${first}" -P ${RX57_GTEST_SUITES_LISTER}
    BYPRODUCTS ${suites_file}
    VERBATIM)
  # A program not built yet shows as one failing test rather than as none.
  file(WRITE ${include_file}
    "if(EXISTS [=[${suites_file}]=])\n"
    "  include([=[${suites_file}]=])\n"
    "else()\n"
    "  add_test([=[${target}_NOT_BUILT]=] [=[${target}_NOT_BUILT]=])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
