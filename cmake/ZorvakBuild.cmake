# Compiler settings and the helpers that declare the project's targets.

# The release program is built at -O2, as the CI build is: at -O3 g++ 12
# warns falsely inside the standard library (-Wrestrict), and the numbers must
# not depend on the optimisation level.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# lld links a test program, which carries the debug information of every
# library below it, three to five times faster than the default linker; each
# build links some seventy programs.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZORVAK_HAVE_LLD)
if(ZORVAK_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(ZORVAK_WARNINGS -Wall -Wextra)
if(ZORVAK_WERROR)
  list(APPEND ZORVAK_WARNINGS -Werror)
endif()

if(ZORVAK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# zorvak_library(<name> [QT] SOURCES ... LIBS ...): a static library rooted at the repository.
# QT runs Qt's meta-object compiler over its sources (windows and widgets).
function(zorvak_library name)
  cmake_parse_arguments(L "QT" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  if(L_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZORVAK_WARNINGS})
  if(L_LIBS)
    target_link_libraries(${name} PUBLIC ${L_LIBS})
  endif()
endfunction()

# zorvak_test(<name> LABEL unit|gui|gl SOURCES ... LIBS ...): a GoogleTest program whose
# tests CTest runs one by one. Tests labelled gui or gl need a display (xcb under Xvfb) and
# never share one: each asks CTest for a display of its own (the resource "display", handed
# out by scripts/ctest-on-displays) and tests/support/run_on_display starts it there; under
# a plain `xvfb-run ctest` they take turns on the one display. CTest lists a program's tests
# just before it runs them, without a display; on a loaded machine a program under the
# sanitizers can take far longer than CMake's default five seconds to start, hence the long
# discovery timeout.
set(ZORVAK_DISCOVERY_TIMEOUT 300)
function(zorvak_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # A test program's own code is built for a quick build, not for speed: in the
  # RelWithDebInfo build at -O1 with line tables only, in about half the time of
  # -O2 -g; the libraries it tests keep the build's own flags.
  target_compile_options(${name} PRIVATE ${ZORVAK_WARNINGS} $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock)
  if(T_LABEL STREQUAL "unit")
    target_link_libraries(${name} PRIVATE zorvak_testkit GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZORVAK_DISCOVERY_TIMEOUT}
      PROPERTIES LABELS unit)
  else()
    target_link_libraries(${name} PRIVATE zorvak_testkit_qt)
    set_target_properties(${name} PROPERTIES AUTOMOC ON CROSSCOMPILING_EMULATOR
      "${PROJECT_SOURCE_DIR}/tests/support/run_on_display;${CMAKE_BINARY_DIR}/display.lock")
    set_property(GLOBAL APPEND PROPERTY ZORVAK_DISPLAY_TEST_PROGRAMS ${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZORVAK_DISCOVERY_TIMEOUT}
      PROPERTIES LABELS ${T_LABEL} RESOURCE_GROUPS display:1 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  endif()
endfunction()
