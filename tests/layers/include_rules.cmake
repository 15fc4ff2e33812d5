# The layers of the code, lowest first, checked on every source file's includes:
#
#   exercise/               the rules, plain C++: no Qt
#   window/layout/          the layout table
#   window/desktop/         fitting the program to the desktop; the only X11 and POSIX code
#   window/controls/        the window's controls
#   window/                 the main window
#   window/screen_reader/   the screen-reader layer, which watches the window
#   app/                    the drill put together, and main()
#
# A file includes only from its own layer and those below it, and names the folder of every
# header of the program that it includes ("desktop/fonts.h"; the main window's own header is
# "main_window.h").
#
#   cmake -DSOURCE_DIR=<project> -P include_rules.cmake
set(layers exercise window/layout window/desktop window/controls window window/screen_reader app)
# How an include names each layer's folder.
set(prefixes exercise layout desktop controls "" screen_reader app)

function(layer_of_file path out)
    set(found -1)
    set(index 0)
    foreach(layer IN LISTS layers)
        if(path MATCHES "^${layer}/[^/]+$")
            set(found ${index})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(layer_of_include name out)
    set(found -1)
    set(index 0)
    foreach(prefix IN LISTS prefixes)
        if(prefix STREQUAL "")
            if(name MATCHES "^[^/]+\\.h$" AND EXISTS "${SOURCE_DIR}/window/${name}")
                set(found ${index})
            endif()
        elseif(name MATCHES "^${prefix}/[^/]+$" AND EXISTS "${SOURCE_DIR}/window/${name}"
               OR name MATCHES "^${prefix}/[^/]+$" AND EXISTS "${SOURCE_DIR}/${name}")
            set(found ${index})
        endif()
        math(EXPR index "${index} + 1")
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
            elseif(included GREATER own)
                list(GET layers ${included} included_name)
                string(APPEND faults
                    "${source}: includes \"${name}\" from ${included_name}/, above ${own_name}/\n")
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
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files, every include within its layer or below")
