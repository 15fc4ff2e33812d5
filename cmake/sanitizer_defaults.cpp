// The sanitizers' run-time options for every program of a KVADRELI_SANITIZE build. The sanitizer
// run-time looks these functions up by name when the program starts.

#define KVADRELI_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

// Leaks are checked at exit; the order of static initialisation across files is checked too.
// The program (KVADRELI_FULL_UNWIND, see sanitizers.cmake) unwinds allocation stacks in full:
// Debian's Qt is built without frame pointers, so the fast unwinder stops at the first Qt frame,
// and a suppression for a leak inside Qt could not tell it from one of the program's own.
KVADRELI_SANITIZER_HOOK const char* __asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1:strict_init_order=1:"
           "detect_stack_use_after_return=1"
#ifdef KVADRELI_FULL_UNWIND
           ":fast_unwind_on_malloc=0"
#endif
        ;
}

// Leaks of third-party libraries that the program cannot free are listed, with their reasons, in
// the suppression file; the program's own must be none.
KVADRELI_SANITIZER_HOOK const char* __lsan_default_options()
{
    return "suppressions=" KVADRELI_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

KVADRELI_SANITIZER_HOOK const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1:suppressions=" KVADRELI_UBSAN_SUPPRESSIONS;
}
