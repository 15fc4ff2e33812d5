# Lays out the program's folder as it runs on Windows: the .exe, the Qt plugins it loads, and
# exactly the DLLs that these import, found from their import tables recursively; every file
# stripped. The portable zip and the MSI are made from this folder.
#
#   cmake -DEXE=kvadreli.exe -DPLUGINS="platforms=.../qwindows.dll|styles=.../qwindowsvistastyle.dll"
#         -DSEARCH_DIRS="qt/bin|/usr/lib/gcc/x86_64-w64-mingw32/12-posix|..."
#         -DSYSTEM_LIB_DIR=/usr/x86_64-w64-mingw32/lib -DOBJDUMP=x86_64-w64-mingw32-objdump
#         -DSTRIP=x86_64-w64-mingw32-strip -DOUT_DIR=folder -P portable-folder.cmake
#
# A DLL found in none of SEARCH_DIRS must be one of Windows' own: one that mingw-w64 has an
# import library for in SYSTEM_LIB_DIR (libkernel32.a for KERNEL32.dll), or an API set
# (api-ms-win-*, ext-ms-*). Any other stops the build, naming the DLL and who needs it: a
# folder that lacked it would not start on Windows.
cmake_minimum_required(VERSION 3.25)

foreach(var EXE SEARCH_DIRS SYSTEM_LIB_DIR OBJDUMP STRIP OUT_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "portable-folder.cmake: -D${var}=... is missing")
    endif()
endforeach()
# The lists come with | between their items.
string(REPLACE "|" ";" SEARCH_DIRS "${SEARCH_DIRS}")
string(REPLACE "|" ";" PLUGINS "${PLUGINS}")

# The DLL names a PE file imports, as its import table spells them.
function(imported_dlls file out)
    execute_process(COMMAND "${OBJDUMP}" -p "${file}"
        OUTPUT_VARIABLE dump RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${OBJDUMP} -p ${file} failed: ${error}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^DLL Name: " "" name "${line}")
        string(STRIP "${name}" name)
        list(APPEND names "${name}")
    endforeach()
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The file of that name in one of the search folders (names compared without case, as Windows
# does), or nothing.
function(find_dll name out)
    string(TOLOWER "${name}" wanted)
    foreach(dir IN LISTS SEARCH_DIRS)
        file(GLOB candidates LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
        foreach(candidate IN LISTS candidates)
            get_filename_component(base "${candidate}" NAME)
            string(TOLOWER "${base}" base)
            if(base STREQUAL wanted)
                set(${out} "${candidate}" PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

function(is_windows_dll name out)
    string(TOLOWER "${name}" lower)
    string(REGEX REPLACE "\\.dll$" "" stem "${lower}")
    if(lower MATCHES "^(api|ext)-ms-" OR EXISTS "${SYSTEM_LIB_DIR}/lib${stem}.a")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")

# The files placed so far (their paths in the folder) and the DLL names already dealt with.
set(placed "")
set(known "")
macro(place source subdir)
    get_filename_component(name "${source}" NAME)
    if(subdir STREQUAL "")
        set(target "${OUT_DIR}/${name}")
    else()
        file(MAKE_DIRECTORY "${OUT_DIR}/${subdir}")
        set(target "${OUT_DIR}/${subdir}/${name}")
    endif()
    execute_process(COMMAND "${STRIP}" --strip-unneeded -o "${target}" "${source}"
        RESULT_VARIABLE strip_result ERROR_VARIABLE strip_error)
    if(NOT strip_result EQUAL 0)
        message(FATAL_ERROR "${STRIP} ${source} failed: ${strip_error}")
    endif()
    list(APPEND placed "${target}")
    string(TOLOWER "${name}" lower_name)
    list(APPEND known "${lower_name}")
endmacro()

place("${EXE}" "")
foreach(plugin IN LISTS PLUGINS)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${plugin}")
    place("${CMAKE_MATCH_2}" "${CMAKE_MATCH_1}")
endforeach()

# Breadth first through the import tables of everything placed.
set(index 0)
list(LENGTH placed count)
while(index LESS count)
    list(GET placed ${index} file)
    imported_dlls("${file}" names)
    foreach(name IN LISTS names)
        string(TOLOWER "${name}" lower_name)
        if(lower_name IN_LIST known)
            continue()
        endif()
        list(APPEND known "${lower_name}")
        find_dll("${name}" found)
        if(found)
            place("${found}" "")
        else()
            is_windows_dll("${name}" system)
            if(NOT system)
                get_filename_component(needer "${file}" NAME)
                message(FATAL_ERROR "${needer} needs ${name}, which is neither in "
                    "${SEARCH_DIRS} nor one of Windows' own DLLs")
            endif()
        endif()
    endforeach()
    math(EXPR index "${index} + 1")
    list(LENGTH placed count)
endwhile()

list(LENGTH placed count)
message(STATUS "The program's folder: ${count} files in ${OUT_DIR}")
