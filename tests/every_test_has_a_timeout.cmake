# Fails unless every test that ctest lists in BUILD_DIR has a TIMEOUT of its own: without one, a
# test that hangs holds up the whole run until CI's own limit ends it.
#
#   cmake -DCTEST=path/to/ctest -DBUILD_DIR=build -P every_test_has_a_timeout.cmake
execute_process(COMMAND ${CTEST} --show-only=json-v1
    WORKING_DIRECTORY ${BUILD_DIR}
    OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed with status ${status}")
endif()

string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
    message(FATAL_ERROR "ctest lists no tests in ${BUILD_DIR}")
endif()
set(without "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    set(timeout "")
    string(JSON properties ERROR_VARIABLE no_properties GET "${listing}" tests ${i} properties)
    if(NOT no_properties)
        string(JSON property_count LENGTH "${properties}")
        if(property_count GREATER 0)
            math(EXPR last_property "${property_count} - 1")
            foreach(j RANGE ${last_property})
                string(JSON property_name GET "${properties}" ${j} name)
                if(property_name STREQUAL "TIMEOUT")
                    string(JSON timeout GET "${properties}" ${j} value)
                endif()
            endforeach()
        endif()
    endif()
    if(timeout STREQUAL "" OR timeout LESS_EQUAL 0)
        list(APPEND without "${name}")
    endif()
endforeach()
if(without)
    list(LENGTH without missing)
    list(JOIN without "\n  " names)
    message(FATAL_ERROR "${missing} of ${count} tests have no TIMEOUT:\n  ${names}")
endif()
message(STATUS "all ${count} tests have a TIMEOUT")
