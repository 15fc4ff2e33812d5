# The layers of the code, lowest first, checked on every source file's includes:
#
#   exercise/               the rules, plain C++: no Qt
#   window/layout/          the layout table
#   window/desktop/         fitting the program to the desktop; the only X11, Windows and POSIX
#                           code
#   window/controls/        the window's controls
#   window/main/            the main window
#   window/play/            keyboard play and the scan for one switch, beside
#   window/screen_reader/   the screen-reader layer, which watches the window
#   app/                    the drill put together, and main()
#
# A file includes only from its own layer and those below it (the play modes and the screen-reader
# layer stand side by side: neither includes the other), and names the folder of every
# header of the program that it includes from the layer's folder down ("desktop/appearance/fonts.h",
# "main/main_window.h"), never relative to itself. Each layer's library sees only the folders of
# the layers it links (cmake/layers.cmake), so the compiler refuses an include from a layer above;
# this check also sees the includes the compiler cannot tell apart. Only the desktop library links
# xcb. The Windows counterparts of platform code are files named *_windows.cpp, in desktop/ and,
# for the program's start, in app/; <windows.h> is included there alone.
#
#   cmake -DSOURCE_DIR=<project> -P include_rules.cmake
cmake_minimum_required(VERSION 3.25)
set(layers exercise window/layout window/desktop window/controls window/main window/play
    window/screen_reader app)
# How an include names each layer's folder.
set(prefixes exercise layout desktop controls main play screen_reader app)
# Each layer's height: layers of the same height stand side by side.
set(heights 0 1 2 3 4 5 5 6)

list(LENGTH layers count)
math(EXPR last "${count} - 1")

# The index in layers of the folder that holds path (relative to SOURCE_DIR); -1 for none.
function(layer_of_file path out)
    set(found -1)
    foreach(index RANGE ${last})
        list(GET layers ${index} layer)
        if(path MATCHES "^${layer}/")
            set(found ${index})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# The index in layers of the header that an include names; -1 for a name of no layer's folder.
function(layer_of_include name out)
    set(found -1)
    foreach(index RANGE ${last})
        list(GET prefixes ${index} prefix)
        list(GET layers ${index} layer)
        string(LENGTH "${prefix}/" length)
        string(SUBSTRING "${name}" ${length} -1 rest)
        if(name MATCHES "^${prefix}/" AND NOT name MATCHES "\\.\\."
           AND EXISTS "${SOURCE_DIR}/${layer}/${rest}")
            set(found ${index})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/exercise/*.h" "${SOURCE_DIR}/exercise/*.cpp"
    "${SOURCE_DIR}/window/*.h" "${SOURCE_DIR}/window/*.cpp"
    "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/app/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
    layer_of_file("${source}" own)
    if(own LESS 0)
        string(APPEND faults "${source}: in no layer's folder\n")
        continue()
    endif()
    list(GET layers ${own} own_name)
    set(windows_file OFF)
    if(source MATCHES "_windows\\.cpp$")
        set(windows_file ON)
        if(NOT own_name MATCHES "^(window/desktop|app)$")
            string(APPEND faults "${source}: Windows code, for desktop/ and app/ only\n")
        endif()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(name "${CMAKE_MATCH_1}")
            # The owl's pixels, written at build time into the build tree.
            if(name STREQUAL "owl_argb32.inc" AND source STREQUAL "window/controls/owl_pixmap.cpp")
                continue()
            endif()
            layer_of_include("${name}" included)
            if(included LESS 0)
                string(APPEND faults "${source}: \"${name}\" names no layer's folder\n")
            else()
                list(GET heights ${included} included_height)
                list(GET heights ${own} own_height)
                list(GET layers ${included} included_name)
                if(included_height GREATER own_height)
                    string(APPEND faults "${source}: includes \"${name}\" from "
                        "${included_name}/, above ${own_name}/\n")
                elseif(included_height EQUAL own_height AND NOT included EQUAL own)
                    string(APPEND faults "${source}: includes \"${name}\" from "
                        "${included_name}/, beside ${own_name}/\n")
                endif()
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
            set(name "${CMAKE_MATCH_1}")
            if(own_name STREQUAL "exercise" AND name MATCHES "^Q")
                string(APPEND faults "${source}: the rules include Qt's <${name}>\n")
            endif()
            if(NOT own_name STREQUAL "window/desktop"
               AND name MATCHES "^(xcb/|X11/|sys/|unistd\\.h$|langinfo\\.h$|fcntl\\.h$|dlfcn\\.h$)")
                string(APPEND faults "${source}: <${name}> is platform code, for desktop/ only\n")
            endif()
            if(name MATCHES "^(windows|winuser|wingdi|winbase|shellapi|dwmapi)\\.h$"
               AND NOT (windows_file AND own_name MATCHES "^(window/desktop|app)$"))
                string(APPEND faults "${source}: <${name}> is Windows code, for the *_windows.cpp "
                    "files of desktop/ and app/ only\n")
            endif()
        endif()
    endforeach()
endforeach()
# xcb is linked into the desktop library alone: named in no build file but the desktop layer's.
file(GLOB_RECURSE lists RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/CMakeLists.txt"
    "${SOURCE_DIR}/exercise/CMakeLists.txt" "${SOURCE_DIR}/window/*CMakeLists.txt"
    "${SOURCE_DIR}/app/CMakeLists.txt" "${SOURCE_DIR}/tools/CMakeLists.txt"
    "${SOURCE_DIR}/tests/*CMakeLists.txt" "${SOURCE_DIR}/bench/CMakeLists.txt")
foreach(list_file IN LISTS lists)
    file(STRINGS "${SOURCE_DIR}/${list_file}" lines REGEX "X11::xcb")
    foreach(line IN LISTS lines)
        if(NOT list_file STREQUAL "window/desktop/CMakeLists.txt" OR line MATCHES "^[ \t]*#")
            string(APPEND faults "${list_file}: links xcb outside the desktop library: ${line}\n")
        endif()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include within its layer or below")
