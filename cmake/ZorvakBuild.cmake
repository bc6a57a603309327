# Compiler settings and the helpers that declare the project's targets.

# The release program is built at -O2, as the CI build is: at -O3 g++ 12
# warns falsely inside the standard library (-Wrestrict), and the numbers must
# not depend on the optimisation level.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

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
# never run at the same time as each other. CTest lists a program's tests just before it
# runs them, without a display; on a loaded machine a program under the sanitizers can take
# far longer than CMake's default five seconds to start, hence the long discovery timeout.
set(ZORVAK_DISCOVERY_TIMEOUT 300)
function(zorvak_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${ZORVAK_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gmock)
  if(T_LABEL STREQUAL "unit")
    target_link_libraries(${name} PRIVATE zorvak_testkit GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZORVAK_DISCOVERY_TIMEOUT}
      PROPERTIES LABELS unit)
  else()
    target_link_libraries(${name} PRIVATE zorvak_testkit_qt)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set_property(GLOBAL APPEND PROPERTY ZORVAK_DISPLAY_TEST_PROGRAMS ${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZORVAK_DISCOVERY_TIMEOUT}
      PROPERTIES LABELS ${T_LABEL} RESOURCE_LOCK display ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  endif()
endfunction()
