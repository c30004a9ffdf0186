# Build helpers shared by every layer.
#
# One tree builds three ways:
#   native   (g++, Linux): the platform-free libraries, their GoogleTest tests and benchmarks;
#   windows  (mingw-w64): everything, the programs and the Windows-side tests run under Wine;
#   fuzz     (clang, LUDO_FUZZ=ON): the libFuzzer targets and the libraries they need.
# A directory declares its targets once with the functions below; each function knows
# in which builds its target exists, so no directory needs to test the build kind itself
# except for Windows-only libraries (`if(WIN32)`).

option(LUDO_SANITIZE "Build native code with AddressSanitizer and UBSan" OFF)
option(LUDO_FUZZ "Build only the libFuzzer targets (needs clang)" OFF)
set(LUDO_FUZZ_SECONDS 20 CACHE STRING "How long CI runs each fuzz target")

set(LUDO_WINE_STATE "${CMAKE_BINARY_DIR}/wine-env")
set(LUDO_TOOLS "${PROJECT_SOURCE_DIR}/tools")

# ludo_native_test(NAME n SOURCES ... [LIBS ...])
# A GoogleTest executable for platform-free code; each test case becomes a CTest test.
function(ludo_native_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(WIN32 OR LUDO_FUZZ)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS native)
endfunction()

# ludo_wine_test(NAME n SOURCES ... [LIBS ...] [TIMEOUT s] [RESOURCE_LOCK name])
# A GoogleTest executable built with mingw-w64 and run under Wine with the test run's
# own prefix, virtual display and null sound device (see tools/wine/harness).
function(ludo_wine_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT;RESOURCE_LOCK" "SOURCES;LIBS" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest_main gmock)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  ludo_wine_test_properties(${T_NAME} "${T_TIMEOUT}" "${T_RESOURCE_LOCK}")
endfunction()

# ludo_wine_script_test(NAME n COMMAND ... [TIMEOUT s] [RESOURCE_LOCK name])
# A host-side script that drives Windows programs under Wine (end-to-end tests,
# checks from outside with `wine reg query`). The script finds the environment with
# `eval "$(tools/wine/harness env)"`; LUDO_BUILD points at the Windows build.
function(ludo_wine_script_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT;RESOURCE_LOCK" "COMMAND" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  ludo_wine_test_properties(${T_NAME} "${T_TIMEOUT}" "${T_RESOURCE_LOCK}")
  set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT "LUDO_BUILD=${CMAKE_BINARY_DIR}")
endfunction()

function(ludo_wine_test_properties name timeout lock)
  if(NOT timeout)
    set(timeout 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_env
    LABELS wine
    TIMEOUT ${timeout}
    ENVIRONMENT "LUDO_WINE_STATE=${LUDO_WINE_STATE};LUDO_TOOLS=${LUDO_TOOLS}")
  # Tests share one virtual display, and a screenshot shows whatever window is on top:
  # by default Windows-side tests take turns with the display. A test that opens no
  # visible window may name another lock (or NO_DISPLAY) to run beside the others.
  if(NOT lock)
    set(lock xdisplay)
  endif()
  if(NOT lock STREQUAL "NO_DISPLAY")
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${lock})
  endif()
endfunction()

# ludo_benchmark(SOURCES ... [LIBS ...])
# Adds Google Benchmark cases to the one native `ludo_benchmarks` executable.
function(ludo_benchmark)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(WIN32 OR LUDO_FUZZ)
    return()
  endif()
  foreach(src ${B_SOURCES})
    get_filename_component(abs ${src} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY LUDO_BENCH_SOURCES ${abs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY LUDO_BENCH_LIBS ${B_LIBS})
endfunction()

function(ludo_finish_benchmarks)
  if(WIN32 OR LUDO_FUZZ)
    return()
  endif()
  get_property(srcs GLOBAL PROPERTY LUDO_BENCH_SOURCES)
  get_property(libs GLOBAL PROPERTY LUDO_BENCH_LIBS)
  add_executable(ludo_benchmarks ${PROJECT_SOURCE_DIR}/cmake/benchmark_main.cpp ${srcs})
  if(libs)
    list(REMOVE_DUPLICATES libs)
  endif()
  target_link_libraries(ludo_benchmarks PRIVATE ${libs} benchmark::benchmark)
endfunction()

# ludo_fuzz_target(NAME n SOURCES ... [LIBS ...] CORPUS dir)
# A libFuzzer target; CI runs it for LUDO_FUZZ_SECONDS on a copy of its corpus.
function(ludo_fuzz_target)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT LUDO_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  get_filename_component(corpus ${F_CORPUS} ABSOLUTE)
  add_test(NAME ${F_NAME}
    COMMAND ${LUDO_TOOLS}/fuzz/run-fuzzer $<TARGET_FILE:${F_NAME}> ${corpus} ${LUDO_FUZZ_SECONDS})
  set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 600)
  set_property(GLOBAL APPEND PROPERTY LUDO_FUZZ_TARGETS ${F_NAME})
endfunction()

# The fuzz build compiles only what its targets need: `ludo_fuzz_all`.
function(ludo_finish_fuzz_targets)
  if(NOT LUDO_FUZZ)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY LUDO_FUZZ_TARGETS)
  add_custom_target(ludo_fuzz_all)
  if(targets)
    add_dependencies(ludo_fuzz_all ${targets})
  endif()
endfunction()
