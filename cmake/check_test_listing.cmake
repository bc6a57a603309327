# cmake -DPROGRAMS="a|b|..." -P check_test_listing.cmake
#
# Runs each test program with --gtest_list_tests and no display, as CTest
# does when it lists or discovers the tests (`ctest -N` on a machine without
# X): a program that needs a display to run its tests must still list them.
string(REPLACE "|" ";" programs "${PROGRAMS}")
list(LENGTH programs count)
if(count EQUAL 0)
  message(FATAL_ERROR "no test programs given")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
            ${program} --gtest_list_tests
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 120)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "\n  [A-Za-z]")
    message(FATAL_ERROR "${program} did not list its tests without a display (exit ${rc}):\n${err}")
  endif()
endforeach()
message(STATUS "${count} programs listed their tests without a display")
