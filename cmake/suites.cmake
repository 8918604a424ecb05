# Registers the tests of a GoogleTest program with CTest, a suite or a few small ones to a process: the tests
# of a process share the program's start and what it reads once, each with a client and a sandbox of its own.
# Suites that follow each other run together up to `EMBERWATCH_SUITE_SIZE` tests, named by all of them
# ("ItemWaysTest+ItemCardTest"); a larger suite runs in several processes, so that none holds up the others; the
# tests of a suite whose name matches `ALONE` run one to a process, as long walks do, and a suite whose name
# matches `APART` is not run together with others, as a long one.
#
#   add_suite_tests(test_game ALONE "^Seeds/" APART "^Journey$")
#
# The programs are listed when CTest runs, after they were built, as gtest_discover_tests does.
set(EMBERWATCH_SUITE_SIZE 12 CACHE STRING "The most tests that run in one process, but for a single walk")

function(add_suite_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "ALONE;APART" "")
    set(program ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${target})
    set(listed ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
    file(WRITE ${include}
         "if(NOT EXISTS [==[${program}]==])\n"
         "    add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
         "    return()\n"
         "endif()\n"
         "if(NOT EXISTS [==[${listed}]==] OR NOT [==[${listed}]==] IS_NEWER_THAN [==[${program}]==] OR\n"
         "   NOT [==[${listed}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
         "    set(program [==[${program}]==])\n"
         "    set(listed [==[${listed}]==])\n"
         "    set(alone [==[${suite_ALONE}]==])\n"
         "    set(apart [==[${suite_APART}]==])\n"
         "    set(size ${EMBERWATCH_SUITE_SIZE})\n"
         "    set(folder [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
         "    include([==[${PROJECT_SOURCE_DIR}/cmake/list_suites.cmake]==])\n"
         "endif()\n"
         "include([==[${listed}]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
