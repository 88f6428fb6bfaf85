# Helpers shared by every library of the tree.
#
# nuvex_library(NAME DIRS <folders...> [FILES <extra sources...>]
#               [EXCLUDE <regex>] [LIBS <link libraries...>])
#   A static library from every .cpp of the named folders (not recursive)
#   except the *Tests.cpp files, plus a test executable NAME_tests from the
#   *Tests.cpp files of the same folders, registered with CTest. Test
#   executables start through nuvex_test_main (Runtime/Testing/TestMain.cpp),
#   which sets up the engine's main thread and memory manager first.
function(nuvex_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;FILES;LIBS;TEST_LIBS" ${ARGN})
  set(sources ${ARG_FILES})
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    foreach(f IN LISTS found)
      if(ARG_EXCLUDE AND f MATCHES "${ARG_EXCLUDE}")
        continue()
      endif()
      if(f MATCHES "Tests\\.cpp$")
        list(APPEND tests "${f}")
      else()
        list(APPEND sources "${f}")
      endif()
    endforeach()
  endforeach()
  if(NOT sources)
    # Nothing built here yet.
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  nuvex_batch_sources(${name} ${NUVEX_BATCH_SIZE})
  if(NUVEX_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_LIBS} nuvex_test_main GTest::gtest GTest::gmock)
    nuvex_test_executable(${name}_tests)
  endif()
endfunction()

# nuvex_batch_sources(TARGET BATCH_SIZE)
#   Compiles the target's sources in batches (batched compilation, through CMake's
#   UNITY_BUILD property) when NUVEX_BATCH_BUILD is on. Names local to a file must then be unique within the target.
function(nuvex_batch_sources target batch_size)
  if(NUVEX_BATCH_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${batch_size})
    # In a batch every source is an included file, and GCC then warns about
    # each class with linkage that uses a type of the file's anonymous
    # namespace (as a test derived from a file-local fixture does); for
    # sources that is only the ordinary use of file-local types.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# nuvex_test_executable(TARGET)
#   Test sources are batched like libraries and compiled without optimisation:
#   their code is assertions and set-up, which run fast enough unoptimised,
#   while optimising GoogleTest's expanded macros under the sanitizers costs
#   more than any other part of the build. The libraries they test keep
#   their own flags. After each link the executable's suites are written out
#   as a few CTest shards (cmake/NuvexTestShards.cmake).
function(nuvex_test_executable target)
  nuvex_batch_sources(${target} ${NUVEX_TEST_BATCH_SIZE})
  if(NUVEX_SANITIZE OR NUVEX_TSAN)
    target_compile_options(${target} PRIVATE -O0)
  endif()
  set(shards "${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "EXE=$<TARGET_FILE:${target}>" -D "NAME=${target}"
            -D "OUT=${shards}" -D "SHARD_SIZE=${NUVEX_TEST_SHARD_SIZE}" -D "TIMEOUT=${NUVEX_TEST_TIMEOUT}"
            -P "${CMAKE_SOURCE_DIR}/cmake/NuvexTestShards.cmake"
    VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE "${include}"
    "if(EXISTS \"${shards}\")\n"
    "  include(\"${shards}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# nuvex_bench(NAME SOURCES <files...> LIBS <libraries...>)
#   A benchmark executable. Timings under the sanitizers mean nothing, so a
#   sanitized build (./test.sh's) only compiles the benchmark's sources,
#   unoptimised and uninstrumented, to keep them building; the release build
#   (./run.sh's) makes the executables.
function(nuvex_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NUVEX_SANITIZE OR NUVEX_TSAN)
    add_library(${name} OBJECT ${ARG_SOURCES})
    # Include folders and definitions of the libraries, without linking.
    foreach(lib IN LISTS ARG_LIBS)
      if(TARGET ${lib})
        target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
        target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_OPTIONS>)
      endif()
    endforeach()
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:benchmark::benchmark,INTERFACE_INCLUDE_DIRECTORIES>)
    get_target_property(options ${name} COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "sanitize|^-O")
    set_target_properties(${name} PROPERTIES COMPILE_OPTIONS "${options};-O0;-g0")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
