# Every test has a time limit, so that a hang fails within a minute instead of when CI's time runs
# out: CTest's own default (TimeOut in the build's DartConfiguration.tcl), which holds for every
# test without a TIMEOUT of its own, discovered GoogleTest tests included. A headless test takes
# well under a second, a few seconds under the sanitizers on a busy machine; the script tests set
# their own, longer limits. Included in place of enable_testing().
if(NOT DEFINED KVADRELI_TEST_TIMEOUT)
    set(KVADRELI_TEST_TIMEOUT 60)
endif()
set(DART_TESTING_TIMEOUT ${KVADRELI_TEST_TIMEOUT})
# CTest's dashboard targets (Experimental, Nightly, ...): not used here.
set_property(GLOBAL PROPERTY CTEST_TARGETS_ADDED 1)
include(CTest)
