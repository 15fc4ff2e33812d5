# KVADRELI_SANITIZE=ON builds the program, the tests and the benchmarks with AddressSanitizer
# (LeakSanitizer included) and UndefinedBehaviorSanitizer. Any report ends the run with an error:
# nothing recovers and carries on.
option(KVADRELI_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)

if(KVADRELI_SANITIZE)
    set(kvadreli_sanitize_flags
        -fsanitize=address,undefined
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${kvadreli_sanitize_flags})
    add_link_options(${kvadreli_sanitize_flags})

    # The run-time options, with the suppressions for third-party libraries, are compiled into
    # every executable: the test listing that ctest's discovery runs during the build, ctest's own
    # runs and a program started by hand all check the same way, with no environment to set up.
    # ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still override them.
    add_library(kvadreli_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
    target_compile_definitions(kvadreli_sanitizer_defaults PRIVATE
        KVADRELI_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp"
        KVADRELI_UBSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/ubsan.supp")
    # Every target made from here on links the defaults in.
    link_libraries(kvadreli_sanitizer_defaults)
endif()
