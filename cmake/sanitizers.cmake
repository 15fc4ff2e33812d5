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
    foreach(variant kvadreli_sanitizer_defaults kvadreli_sanitizer_defaults_display)
        add_library(${variant} OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
        target_compile_definitions(${variant} PRIVATE
            KVADRELI_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/lsan.supp"
            KVADRELI_UBSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tools/sanitizers/ubsan.supp")
    endforeach()
    # The program is the one executable that runs on real displays (the tests run offscreen), and
    # only there does Qt's platform code leak what a suppression has to tell from the program's own
    # leaks; that takes allocation stacks unwound in full, which costs a test of many clicks ten
    # times its time. So the program alone unwinds in full.
    target_compile_definitions(kvadreli_sanitizer_defaults_display PRIVATE KVADRELI_FULL_UNWIND)
    # Every target made from here on links the defaults in.
    set(is_program "$<STREQUAL:$<TARGET_PROPERTY:NAME>,kvadreli>")
    link_libraries(
        "$<IF:${is_program},kvadreli_sanitizer_defaults_display,kvadreli_sanitizer_defaults>")
endif()
