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

# Wine lanes: how many Wine tests run at once when CTest runs with -j. Each lane costs a
# Wine prefix, a wineserver and a virtual display; a long end-to-end test keeps about two
# processors busy, so half the processors, at most four. tools/check writes a lanes file of
# its own from its job count and passes it to ctest; a plain ctest reads this one.
cmake_host_system_information(RESULT ludo_cores QUERY NUMBER_OF_LOGICAL_CORES)
math(EXPR ludo_lanes "${ludo_cores} / 2")
if(ludo_lanes LESS 1)
  set(ludo_lanes 1)
elseif(ludo_lanes GREATER 4)
  set(ludo_lanes 4)
endif()
set(LUDO_WINE_LANES ${ludo_lanes} CACHE STRING "Wine tests that run at once (1 to 4)")
set(LUDO_TABULON_FOLDER_SLOTS 4)  # as many as lanes can be: ALONE takes them all
set(LUDO_WINE_LANES_FILE "${CMAKE_BINARY_DIR}/wine-lanes.json")
set(LUDO_WINE_LANES_INCLUDE "${CMAKE_BINARY_DIR}/wine-lanes.cmake")
if(WIN32)
  execute_process(COMMAND "${LUDO_TOOLS}/wine/lanes-file" ${LUDO_WINE_LANES}
                  OUTPUT_FILE "${LUDO_WINE_LANES_FILE}" COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE "${LUDO_WINE_LANES_INCLUDE}"
       "# Written by cmake/Ludo.cmake: ctest --resource-spec-file overrides it.\n"
       "set(CTEST_RESOURCE_SPEC_FILE \"${LUDO_WINE_LANES_FILE}\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${LUDO_WINE_LANES_INCLUDE}")
endif()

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

# ludo_wine_test(NAME n SOURCES ... [LIBS ...] [TIMEOUT s] [RESOURCE_LOCK name]
#                [TABULON_FOLDER SHARED|ALONE])
# A GoogleTest executable built with mingw-w64 and run under Wine with the test run's
# own prefix, virtual display and null sound device (see tools/wine/harness).
function(ludo_wine_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT;RESOURCE_LOCK;TABULON_FOLDER" "SOURCES;LIBS" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest_main gmock)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  ludo_wine_test_properties(${T_NAME} "${T_TIMEOUT}" "${T_RESOURCE_LOCK}" "${T_TABULON_FOLDER}")
endfunction()

# ludo_wine_script_test(NAME n COMMAND ... [TIMEOUT s] [RESOURCE_LOCK name]
#                       [TABULON_FOLDER SHARED|ALONE])
# A host-side script that drives Windows programs under Wine (end-to-end tests,
# checks from outside with `wine reg query`). The script finds the environment with
# `eval "$(tools/wine/harness env)"`; LUDO_BUILD points at the Windows build.
function(ludo_wine_script_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT;RESOURCE_LOCK;TABULON_FOLDER" "COMMAND" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
  ludo_wine_test_properties(${T_NAME} "${T_TIMEOUT}" "${T_RESOURCE_LOCK}" "${T_TABULON_FOLDER}")
  set_property(TEST ${T_NAME} APPEND PROPERTY ENVIRONMENT "LUDO_BUILD=${CMAKE_BINARY_DIR}")
endfunction()

function(ludo_wine_test_properties name timeout lock folder)
  if(NOT timeout)
    set(timeout 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_env
    LABELS wine
    TIMEOUT ${timeout}
    ENVIRONMENT "LUDO_WINE_STATE=${LUDO_WINE_STATE};LUDO_TOOLS=${LUDO_TOOLS}")
  # Every Wine test runs in a lane of its own (display, prefix, wineserver; the harness
  # maps the lane CTest gives it to its state folder), so tests run side by side. What
  # lanes do not separate, files outside the test's own folders, takes a named lock.
  set(groups "wine_lanes:1")
  # Tabulon's build folder holds the libraries a first start builds: tests that start the
  # client there share it once the fixture has built them; a test that removes them and
  # builds them again takes every slot, so no other client reads them meanwhile.
  if(folder STREQUAL "SHARED")
    string(APPEND groups ",tabulon_folder:1")
    set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED tabulon_folder)
  elseif(folder STREQUAL "ALONE")
    string(APPEND groups ",tabulon_folder:${LUDO_TABULON_FOLDER_SLOTS}")
    set_property(GLOBAL APPEND PROPERTY LUDO_TABULON_FOLDER_ALONE ${name})
  elseif(folder)
    message(FATAL_ERROR "${name}: TABULON_FOLDER is SHARED or ALONE, not ${folder}")
  endif()
  set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "${groups}")
  if(lock)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${lock}")
  endif()
  # CTest reads the lanes from this build's lanes file also when run in a subfolder.
  get_property(included DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  if(NOT "${LUDO_WINE_LANES_INCLUDE}" IN_LIST included)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${LUDO_WINE_LANES_INCLUDE}")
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

# ludo_separate_debug_info(TARGET)
# A Windows program keeps its debug information in PROGRAM.exe.debug beside it, which
# debuggers find through the program's debug link. Wine reads every section of an image
# into memory when it loads it, and the debug sections are most of a program built with
# them (17 of Tabulon's 22 MB): each client would hold them for its whole session.
function(ludo_separate_debug_info target)
  if(NOT WIN32 OR NOT CMAKE_OBJCOPY)
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE_NAME:${target}>
      $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-debug
      --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
