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

# tvl_tests(<name> DEPS <targets...> [WINDOW_DEPS <targets...>])
# Every *_test.cpp of the calling folder becomes part of one GoogleTest program
# whose cases are registered with the label "unit". Every *_wtest.cpp becomes a
# program of its own, run under a private Xvfb server with the label "window";
# it links WINDOW_DEPS too (tvl_start for the game's own start-up).
function(tvl_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;WINDOW_DEPS" ${ARGN})
  file(GLOB unit_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  tvl_drop_gcc_only(unit_srcs)
  if(unit_srcs)
    add_executable(unit_${name} ${unit_srcs})
    target_link_libraries(unit_${name} PRIVATE ${ARG_DEPS} tvl_testsupport GTest::gtest_main GTest::gmock)
    set_target_properties(unit_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(unit_${name} tvl_data)
    gtest_discover_tests(unit_${name}
      PROPERTIES LABELS unit
      DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  endif()
  file(GLOB window_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_wtest.cpp)
  foreach(src ${window_srcs})
    get_filename_component(stem ${src} NAME_WE)
    set(exe window_${name}_${stem})
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${ARG_DEPS} ${ARG_WINDOW_DEPS} tvl_testsupport GTest::gtest_main GTest::gmock)
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${exe} tvl_data)
    add_test(NAME ${name}.${stem}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb $<TARGET_FILE:${exe}>
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name}.${stem} PROPERTIES LABELS window TIMEOUT 600)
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
