# The Windows build (scripts/windows, with Qt for Windows and cmake/windows-x86_64.cmake): the
# programs it builds run under Wine where the build runs them, its own tools at build time and
# its tests under ctest (tools/wine/wine-run), with the DLLs of Qt and of the MinGW runtime.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()
set(kvadreli_windows_dlls "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
# The MinGW runtime that every program of the build links: its C++ library, its exception
# handling and its threads.
set(kvadreli_windows_runtime "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}")
        message(FATAL_ERROR "The compiler knows no ${dll}")
    endif()
    list(APPEND kvadreli_windows_runtime "${dll_path}")
    get_filename_component(dll_folder "${dll_path}" DIRECTORY)
    list(APPEND kvadreli_windows_dlls "${dll_folder}")
endforeach()
list(REMOVE_DUPLICATES kvadreli_windows_dlls)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${PROJECT_SOURCE_DIR}/tools/wine/wine-run ${PROJECT_BINARY_DIR} ${kvadreli_windows_dlls} --)
