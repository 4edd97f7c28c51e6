# Helpers shared by every folder's CMakeLists.

# tvl_library(<target> DEPS <targets...>)
# One static library from every .cpp in the calling folder (not its subfolders),
# so that new files need no CMake edit. A folder without sources becomes an
# interface library that only forwards its dependencies.
function(tvl_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# The composition root's check reads which function a virtual resolves to,
# which only GCC can do; other compilers build the rest.
macro(tvl_drop_gcc_only list_var)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(FILTER ${list_var} EXCLUDE REGEX "/composition_root_test\\.cpp$")
  endif()
endmacro()

# tvl_tests(<name> DEPS <targets...> [WINDOW_DEPS <targets...>] [UNIT_COST <seconds>])
# Every *_test.cpp of the calling folder becomes part of one GoogleTest program
# (unit_<name>) whose cases are registered with the label "unit". Every
# *_wtest.cpp becomes part of one more program (window_<name>), which links
# WINDOW_DEPS too (tvl_start for the game's own start-up); each file is still
# a test of its own, <name>.<file stem>, labelled "window" and run under a
# private Xvfb server: ctest names the file in TVL_WINDOW_SOURCE and the
# program's main() (tests/support/window_main.cpp) runs only the tests
# written in it. One program a folder, not one a file: each links the whole
# game, and the links were most of the build. A new file needs no CMake edit.
# ctest starts the tests of highest COST first: a window test costs 30 unless
# its folder says more (tests/start/CMakeLists.txt), a unit case UNIT_COST
# (given where a folder's cases take long), else nothing.
function(tvl_tests name)
  cmake_parse_arguments(ARG "" "UNIT_COST" "DEPS;WINDOW_DEPS" ${ARGN})
  set(unit_props LABELS unit)
  if(ARG_UNIT_COST)
    list(APPEND unit_props COST ${ARG_UNIT_COST})
  endif()
  file(GLOB unit_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  tvl_drop_gcc_only(unit_srcs)
  if(unit_srcs)
    add_executable(unit_${name} ${unit_srcs})
    target_link_libraries(unit_${name} PRIVATE ${ARG_DEPS} tvl_testsupport GTest::gtest_main GTest::gmock)
    set_target_properties(unit_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(unit_${name} tvl_data)
    gtest_discover_tests(unit_${name}
      PROPERTIES ${unit_props}
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  file(GLOB window_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_wtest.cpp)
  if(window_srcs)
    set(exe window_${name})
    add_executable(${exe} ${window_srcs})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} ${ARG_WINDOW_DEPS} tvl_testsupport tvl_window_main GTest::gmock)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${exe} tvl_data)
  endif()
  foreach(src ${window_srcs})
    get_filename_component(stem ${src} NAME_WE)
    add_test(NAME ${name}.${stem}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${exe}>
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name}.${stem} PROPERTIES LABELS window TIMEOUT 600 COST 30
      ENVIRONMENT TVL_WINDOW_SOURCE=${stem})
  endforeach()
endfunction()

# tvl_bench(<name> <sources...> DEPS <targets...>): a Google Benchmark program.
function(tvl_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(TARGET benchmark::benchmark)
    add_executable(bench_${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_target_properties(bench_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  endif()
endfunction()

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/TvlEmbed.cmake)

# tvl_finish_targets(): called once, after every folder is added, so that a
# target added later needs no edit.
# - The tests' own code is built with -O1 in an optimized build: it is most of
#   the build's objects (GoogleTest's macros make much code), and the game it
#   tests keeps the build type's optimization.
# - Precompiled headers (GCC): the standard headers most files include, and
#   GoogleTest's for the tests, each compiled once, in tvl_pch_std and
#   tvl_pch_test, and reused by every target; a file then parses them in a
#   fraction of the time. GCC itself falls back to the plain headers where a
#   target's options differ (the sanitizers), so what a file means never
#   changes. Other compilers (the clang fuzz build) build without.
option(TVL_PCH "Precompiled headers" ON)
set(TVL_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <map> <memory> <optional> <set> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)
set(TVL_TEST_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>)

function(tvl_targets_in out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    tvl_targets_in(more ${sub})
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tvl_finish_targets)
  set(pch OFF)
  if(TVL_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(pch ON)
    add_library(tvl_pch_std STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_precompile_headers(tvl_pch_std PRIVATE ${TVL_PCH_STD})
    add_library(tvl_pch_test STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
    target_link_libraries(tvl_pch_test PRIVATE GTest::gtest GTest::gmock)
    target_compile_options(tvl_pch_test PRIVATE ${TVL_TEST_OPTIONS})
    target_precompile_headers(tvl_pch_test PRIVATE ${TVL_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  tvl_targets_in(targets ${PROJECT_SOURCE_DIR})
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$" OR t MATCHES "^tvl_pch_")
      continue()
    endif()
    get_target_property(srcs ${t} SOURCES)
    list(FILTER srcs INCLUDE REGEX "\\.cpp$")
    if(NOT srcs)
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    set(test OFF)
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/tests(/|$)" AND NOT dir MATCHES "/tests/fuzz")
      set(test ON)
      target_compile_options(${t} PRIVATE ${TVL_TEST_OPTIONS})
    endif()
    # A sanitized copy has options of its own; an embedded file's object
    # includes no standard header.
    get_target_property(options ${t} COMPILE_OPTIONS)
    if(NOT pch OR "${options}" MATCHES "-fsanitize" OR t MATCHES "_embed_")
      continue()
    endif()
    # GCC 12 warns of bounds and overflows in the standard string's inlined
    # copies when they come from a precompiled header (never from the same
    # headers included as text); the build without one (scripts/test
    # --sanitize) keeps the warnings.
    target_compile_options(${t} PRIVATE
      $<$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>:-Wno-array-bounds -Wno-stringop-overflow>)
    if(test)
      target_precompile_headers(${t} REUSE_FROM tvl_pch_test)
    else()
      target_precompile_headers(${t} REUSE_FROM tvl_pch_std)
    endif()
  endforeach()
endfunction()
