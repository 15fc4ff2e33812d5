# The tests of the Windows build, which ctest runs under Wine (tools/wine/wine-run): the unit and
# widget tests, on Qt's offscreen platform, and the Windows ones of tests/windows/.

# The tests of the X11 desktop, fontconfig and the POSIX environment, which Windows has not:
# built for Linux alone. (So are the script tests of the built program and its packages on X
# servers: tests/app/real_window, tests/packaging, the screen-reader scripts.)
set(kvadreli_linux_only_tests
    font_fallback_tests             # fontconfig's substitutes
    drawn_font_files_tests          # fontconfig's font files
    config_file_double_click_tests  # POSIX environment and files
)
# session_platform_test.cpp (in desktop_tests): the X11 and Wayland choice.

# Windows' own fonts for the offscreen platform, which on Windows reads fonts from one folder:
# Liberation, standing in for Arial and Times New Roman as Wine's font replacements do for the
# windows platform.
set(kvadreli_windows_test_fonts ${PROJECT_BINARY_DIR}/tests/fonts)
foreach(folder /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
    file(GLOB liberation ${folder}/LiberationSans-*.ttf ${folder}/LiberationSerif-*.ttf)
    if(liberation)
        file(COPY ${liberation} DESTINATION ${kvadreli_windows_test_fonts})
        break()
    endif()
endforeach()
if(NOT liberation)
    message(FATAL_ERROR "The Windows tests need the Liberation fonts (fonts-liberation2)")
endif()

