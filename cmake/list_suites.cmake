# Included by CTest for one program (see suites.cmake), with `program`, `listed`, `alone`, `size` and `folder`
# set: lists the program's tests and writes to `listed` a CTest test for each process that runs them.
execute_process(COMMAND ${program} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result
                TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} could not list its tests:\n${listing}")
endif()

# "Suite." begins a suite and "  Test" names one of its tests; what follows a '#' tells a parameter.
string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.$")
        set(suite ${CMAKE_MATCH_1})
        list(APPEND suites ${suite})
        set(tests_${suite} "")
    elseif(line MATCHES "^  ([^ ]+)$")
        list(APPEND tests_${suite} ${suite}.${CMAKE_MATCH_1})
    endif()
endforeach()

set(written "")
# One process: its CTest name, its filter, and its share of the run's time, by which CTest starts the longest
# first until it has measured them.
macro(add_process name filter count)
    string(APPEND written
           "add_test([==[${name}]==] [==[${program}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${folder}]==] COST ${count})\n")
endmacro()

foreach(suite IN LISTS suites)
    set(tests ${tests_${suite}})
    list(LENGTH tests count)
    if(NOT alone STREQUAL "" AND suite MATCHES "${alone}")
        # As long as several shares: they begin first.
        math(EXPR long "${size} * 4")
        foreach(test IN LISTS tests)
            add_process(${test} ${test} ${long})
        endforeach()
    elseif(count LESS_EQUAL size)
        add_process(${suite} ${suite}.* ${count})
    else()
        # Shares as even as they can be.
        math(EXPR shares "(${count} + ${size} - 1) / ${size}")
        foreach(share RANGE 1 ${shares})
            set(filter "")
            set(taken 0)
            foreach(test IN LISTS tests)
                math(EXPR turn "${taken} % ${shares} + 1")
                if(turn EQUAL share)
                    list(APPEND filter ${test})
                endif()
                math(EXPR taken "${taken} + 1")
            endforeach()
            list(LENGTH filter each)
            string(REPLACE ";" ":" filter "${filter}")
            add_process("${suite}:${share}" "${filter}" ${each})
        endforeach()
    endif()
endforeach()
file(WRITE ${listed} "${written}")
