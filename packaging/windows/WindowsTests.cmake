# The tests of the Windows build run under Wine: GoogleTest built for the target from Debian's
# googletest sources, every test program started through packaging/windows/wine-run.sh in the
# build's own Wine prefix, and the tests listed when they run (the build cannot run them).
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own CMake names the targets GTest::gtest, GTest::gtest_main, GTest::gmock, ...
foreach(library gtest gtest_main gmock gmock_main)
  target_compile_options(${library} PRIVATE -w)
endforeach()
set(TARVO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/packaging/windows/wine-run.sh
                                  ${TARVO_WINE_PREFIX})
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
include(GoogleTest)
# Wine's first start of a run brings up its services, which takes longer than the 5 s that
# listing a test program's tests may take by default.
macro(gtest_discover_tests)
  _gtest_discover_tests(${ARGV} DISCOVERY_TIMEOUT 60)
endmacro()
find_program(TARVO_WINE wine)
if(NOT TARVO_WINE)
  message(STATUS "No wine (Debian package wine): the Windows tests are built but cannot run")
  return()
endif()
# The prefix is made when the tests are built (Wine's first start takes some seconds), since
# ctest lists every test program's tests through Wine before it runs any.
add_custom_command(OUTPUT ${TARVO_WINE_PREFIX}/.made
                   COMMAND ${PROJECT_SOURCE_DIR}/packaging/windows/wine-run.sh ${TARVO_WINE_PREFIX}
                   COMMENT "Making the Wine prefix for the tests" VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${TARVO_WINE_PREFIX}/.made)
