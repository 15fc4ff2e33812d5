# The program as Windows shows it: a windowed program (no console window of its own), with the
# owl as its icon, its version and its manifest compiled in (kvadreli.rc.in).
enable_language(RC)
set_target_properties(kvadreli PROPERTIES WIN32_EXECUTABLE ON)

# The owl drawn afresh from its vectors at each size of the icon, then put into one .ico.
kvadreli_owl_pngs(ico_pngs ${CMAKE_CURRENT_BINARY_DIR}/icon kvadreli 16 32 48 256
    COMMENT "Drawing the owl at the Windows icon's sizes")
find_program(KVADRELI_MAGICK_CONVERT convert REQUIRED)
# Also the packages' icon (packaging/windows).
set(KVADRELI_ICO ${CMAKE_CURRENT_BINARY_DIR}/kvadreli.ico
    CACHE INTERNAL "The owl as a Windows icon")
add_custom_command(
    OUTPUT ${KVADRELI_ICO}
    COMMAND ${KVADRELI_MAGICK_CONVERT} ${ico_pngs} ICO:${KVADRELI_ICO}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${KVADRELI_ICO}.part ${KVADRELI_ICO}
    DEPENDS ${ico_pngs}
    COMMENT "Putting the owl into the program's icon"
    VERBATIM)

# The manifest and the version resource carry the program's facts (cmake/program_facts.cmake):
# Explorer's file properties and Task Manager show its name and publisher as the MSI gives them to
# Add/Remove Programs.
set(KVADRELI_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kvadreli.manifest)
configure_file(windows/kvadreli.manifest.in ${KVADRELI_MANIFEST} @ONLY)
configure_file(windows/kvadreli.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kvadreli.rc @ONLY)
# A library of its own, so that the tests of the window's icon link the same resources.
add_library(kvadreli_windows_resources OBJECT ${CMAKE_CURRENT_BINARY_DIR}/kvadreli.rc
    ${KVADRELI_ICO})
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kvadreli.rc PROPERTIES
    OBJECT_DEPENDS "${KVADRELI_ICO};${KVADRELI_MANIFEST}")
target_link_libraries(kvadreli PRIVATE kvadreli_windows_resources)

# What the program needs beside it, copied next to it in the build folder, so that
# build-windows/kvadreli.exe runs where it lies: Qt's libraries, its windows platform and its
# Windows style (windowsvista in Qt 6.4, modernwindows since Qt 6.7), and the MinGW runtime.
set(qt_bins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
file(GLOB qt_styles ${qt_plugins}/styles/*.dll)
if(NOT qt_styles)
    message(FATAL_ERROR "Qt for Windows has no style plugin in ${qt_plugins}/styles")
endif()
# The plugins Qt loads at run time, as "folder=file" with the folder Qt looks in beside the .exe,
# for the packages (packaging/windows/): found as files in Qt's plugin folder, since a shared Qt
# from 6.8 on imports no plugin targets unless asked to. Where Qt's SVG plugin was built, it
# comes along for high-DPI screens.
set(windows_plugins "platforms=${qt_plugins}/platforms/qwindows.dll")
foreach(style IN LISTS qt_styles)
    list(APPEND windows_plugins "styles=${style}")
endforeach()
if(EXISTS ${qt_plugins}/imageformats/qsvg.dll)
    list(APPEND windows_plugins "imageformats=${qt_plugins}/imageformats/qsvg.dll")
endif()
set(KVADRELI_WINDOWS_PLUGINS "${windows_plugins}" CACHE INTERNAL
    "The Qt plugins the Windows program loads, as folder=file")
add_custom_command(TARGET kvadreli POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_bins}/Qt6Core.dll ${qt_bins}/Qt6Gui.dll
        ${qt_bins}/Qt6Widgets.dll ${kvadreli_windows_runtime} $<TARGET_FILE_DIR:kvadreli>
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:kvadreli>/platforms
        $<TARGET_FILE_DIR:kvadreli>/styles
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_plugins}/platforms/qwindows.dll
        $<TARGET_FILE_DIR:kvadreli>/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_styles} $<TARGET_FILE_DIR:kvadreli>/styles
    VERBATIM)
