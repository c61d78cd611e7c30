# Instrumented builds: RX57_SANITIZE for the test suite, RX57_FUZZ for the
# libFuzzer targets. Both need every library of the project instrumented, so
# the flags go on everything below the top level.
option(RX57_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RX57_FUZZ "Build the libFuzzer targets in fuzz/ (clang only; implies the sanitizers)" OFF)

if(RX57_SANITIZE OR RX57_FUZZ)
  # No recovery: a report must end the process so that a test or a fuzz run
  # cannot pass over it.
  set(RX57_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${RX57_SANITIZER_FLAGS})
  add_link_options(${RX57_SANITIZER_FLAGS})
endif()

if(RX57_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "RX57_FUZZ needs clang (libFuzzer); configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # The coverage feedback goes only where the fuzz targets' inputs go
  # (fuzz/CMakeLists.txt).
endif()

if(RX57_SANITIZE)
  # Read by ctest before it starts any test, so every test of this build
  # runs with the options, however it is registered.
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_SOURCE_DIR}/sanitize/test-environment.cmake)
endif()
