# cmake -DPROGRAM=… -DWORKING_DIRECTORY=… -DSUITES_FILE=… [-DFIRST=a,b] -P gtest_suites_list.cmake
# Writes SUITES_FILE: one ctest test per GoogleTest suite of PROGRAM (see
# gtest_suites.cmake).
cmake_policy(VERSION 3.25)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE "${SUITES_FILE}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

string(REPLACE "," ";" first "${FIRST}")
# One list item per line; the characters a CMake list treats specially
# appear only in comments on type parameters, which are not needed.
string(REGEX REPLACE "[][;]" "_" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
set(count 0)
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends with its dot, or with
  # a comment on its type parameter; the cases below it are indented.
  if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  string(APPEND content
    "add_test([=[${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
    "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
    " SKIP_REGULAR_EXPRESSION [=[\\[  PASSED  \\] 0 tests\\.]=]")
  if(suite IN_LIST first)
    string(APPEND content " COST 10000")
  endif()
  string(APPEND content ")\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  file(REMOVE "${SUITES_FILE}")
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()
file(WRITE "${SUITES_FILE}" "${content}")
