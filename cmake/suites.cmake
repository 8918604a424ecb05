# Registers the tests of a GoogleTest program with CTest, a suite to a process: the tests of one suite share
# the program's start and what it reads once, each with a client and a sandbox of its own. A suite of more than
# `EMBERWATCH_SUITE_SIZE` tests runs in several processes, so that none holds up the others; the tests of a suite
# whose name matches `ALONE` run one to a process, as long walks do.
#
#   add_suite_tests(test_game ALONE "^Seeds/")
#
# The programs are listed when CTest runs, after they were built, as gtest_discover_tests does.
set(EMBERWATCH_SUITE_SIZE 12 CACHE STRING "The most tests of one suite that run in one process")

function(add_suite_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "ALONE" "")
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
         "    set(size ${EMBERWATCH_SUITE_SIZE})\n"
         "    set(folder [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
         "    include([==[${PROJECT_SOURCE_DIR}/cmake/list_suites.cmake]==])\n"
         "endif()\n"
         "include([==[${listed}]==])\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
