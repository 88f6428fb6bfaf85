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
  if(NUVEX_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_LIBS} nuvex_test_main GTest::gtest GTest::gmock)
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "NUVEX_TEST=1")
  endif()
endfunction()

# nuvex_bench(NAME SOURCES <files...> LIBS <libraries...>)
function(nuvex_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
