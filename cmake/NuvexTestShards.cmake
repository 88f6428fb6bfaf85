# Writes the CTest entries of one test executable as a few shards.
#
# Run after the executable is linked:
#   cmake -D EXE=<path> -D NAME=<target> -D OUT=<file.cmake> -D SHARD_SIZE=<n>
#         -D TIMEOUT=<seconds> -P NuvexTestShards.cmake
#
# Starting a sanitized test process costs a fraction of a second, more than
# most tests take, so a process per test case would spend the run starting
# processes. Instead the executable's suites, in the order GoogleTest lists
# them, are cut into groups of about SHARD_SIZE cases, and each group is one
# CTest entry running the executable with a filter of its whole suites. The
# entry's name is the executable's followed by its suites, so
# `ctest -R <suite>` still finds the shard that holds a suite, and a failing
# shard prints the output of the failing case.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env NUVEX_TEST=1 "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXE} failed (${result}):\n${errors}")
endif()

# The listing is one line per suite ("Suite." or "Prefix/Suite.  # TypeParam
# = ...") followed by its cases indented by two spaces.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(total 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^  ")
    if(current)
      math(EXPR count_${current} "${count_${current}} + 1")
      math(EXPR total "${total} + 1")
    endif()
  elseif(line MATCHES "^([^ #]+)\\.")
    set(current "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${current}" key)
    set(current "${key}")
    set(suite_${key} "${CMAKE_MATCH_1}")
    set(count_${key} 0)
    list(APPEND suites "${key}")
  endif()
endforeach()

# Shards of nearly equal size, each a run of neighbouring whole suites. A
# shard closes once the cases so far reach its share of the total, so a large
# suite can leave fewer shards than planned; names use the count made.
math(EXPR planned "(${total} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
if(planned LESS 1)
  set(planned 1)
endif()
set(shards 0)
set(done 0)
set(open FALSE)
list(LENGTH suites left)
foreach(key IN LISTS suites)
  if(NOT open)
    math(EXPR shards "${shards} + 1")
    set(names_${shards})
    set(filter_${shards})
    set(open TRUE)
  endif()
  list(APPEND names_${shards} "${suite_${key}}")
  list(APPEND filter_${shards} "${suite_${key}}.*")
  math(EXPR done "${done} + ${count_${key}}")
  math(EXPR left "${left} - 1")
  math(EXPR share "(${total} * ${shards} + ${planned} - 1) / ${planned}")
  if(done GREATER_EQUAL share OR left EQUAL 0)
    set(open FALSE)
  endif()
endforeach()

set(content "# Written by NuvexTestShards.cmake from `${NAME} --gtest_list_tests`.\n")
macro(nuvex_shard_entry test)
  string(APPEND content
    "add_test([==[${test}]==] \"${EXE}\" ${ARGN})\n"
    "set_tests_properties([==[${test}]==] PROPERTIES ENVIRONMENT NUVEX_TEST=1 TIMEOUT ${TIMEOUT} LABELS ${NAME})\n")
endmacro()
if(shards EQUAL 0)
  nuvex_shard_entry("${NAME}")
else()
  foreach(index RANGE 1 ${shards})
    list(JOIN names_${index} " " names)
    list(JOIN filter_${index} ":" filter)
    nuvex_shard_entry("${NAME} ${index}/${shards}: ${names}" "[==[--gtest_filter=${filter}]==]")
  endforeach()
endif()
file(WRITE "${OUT}.new" "${content}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
