# Makes the MSI from the program's folder: writes the WiX source (kvadreli.wxs.in with the files
# and the Start-menu shortcuts filled in), builds it with wixl and writes the Russian texts.
#
#   cmake -DFOLDER=the-program's-folder -DVERSION=1.0.0 -DICON=owl.ico
#         -DDESKTOP_ENTRY=packaging/ru.kvadreli.Kvadreli.desktop -DWIXL=wixl -DMSIBUILD=msibuild
#         -DWORK_DIR=dir -DOUTPUT=kvadreli-1.0.0-windows-x64.msi -P msi.cmake
#
# Shortcuts: «КВАДРЕЛИ» for the entry itself, and «КВАДРЕЛИ — <the action's Russian name>» with
# the action's arguments for each of its actions, all in the Start menu's folder «КВАДРЕЛИ».
#
# wixl writes its tables with no code page and leaves out every text that is not ASCII. The
# database is therefore given the Cyrillic code page, 1251, once wixl has built it, and those
# texts are written into it then (msibuild); the WiX source holds them as well, as they end up.
#
# INPUTS names a file of set() lines giving any of these (the build writes msi-inputs.cmake with
# all but VERSION, WORK_DIR and OUTPUT, for the test that builds a later version).
cmake_minimum_required(VERSION 3.25)

if(DEFINED INPUTS)
    include("${INPUTS}")
endif()
foreach(var FOLDER VERSION ICON DESKTOP_ENTRY WIXL MSIBUILD WORK_DIR OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "msi.cmake: -D${var}=... is missing")
    endif()
endforeach()
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)

# GUIDs that stay the same from build to build: named in the upgrade code's namespace.
set(namespace 6F1B9C4E-3A52-4D7B-9E08-2C5D7A1F4B63)
function(stable_guid name out)
    string(UUID guid NAMESPACE ${namespace} NAME "${name}" TYPE SHA1 UPPER)
    set(${out} ${guid} PARENT_SCOPE)
endfunction()

function(xml_escape text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The texts to write once the code page is set, as SQL statements.
set(texts "")
macro(text_after_build table column key_column key value)
    if(NOT "${value}" MATCHES "^[ -~]*$")
        if("${value}" MATCHES "'")
            message(FATAL_ERROR "msi.cmake: a text with a quote: ${value}")
        endif()
        list(APPEND texts
            "UPDATE `${table}` SET `${column}` = '${value}' WHERE `${key_column}` = '${key}'")
    endif()
endmacro()

# --- the desktop entry: its name and comment, its actions' names and arguments -----------------
file(READ "${DESKTOP_ENTRY}" entry)
# Lines as a list: the entry's own semicolons kept apart from CMake's.
string(REPLACE ";" "<semicolon>" entry "${entry}")
string(REGEX MATCHALL "[^\n]+" lines "${entry}")
set(group "")
foreach(line IN LISTS lines)
    string(REPLACE "<semicolon>" ";" line "${line}")
    if(line MATCHES "^\\[(.*)\\]$")
        set(group "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^#=][^=]*)=(.*)$")
        # Name[ru] as Name_ru_: CMake's variable names take no brackets.
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
        set(value "${CMAKE_MATCH_2}")
        if(group STREQUAL "Desktop Entry")
            set("entry_${key}" "${value}")
        elseif(group MATCHES "^Desktop Action (.+)$")
            set("action_${CMAKE_MATCH_1}_${key}" "${value}")
        endif()
    endif()
endforeach()
# The Russian text of a key where the entry has one (Name[ru]), else its plain one (Name).
macro(russian prefix key out)
    if(DEFINED "${prefix}_${key}_ru_")
        set(${out} "${${prefix}_${key}_ru_}")
    elseif(DEFINED "${prefix}_${key}")
        set(${out} "${${prefix}_${key}}")
    else()
        message(FATAL_ERROR "msi.cmake: ${DESKTOP_ENTRY} has no ${key} in ${prefix}")
    endif()
endmacro()
foreach(key Exec Actions)
    if(NOT DEFINED "entry_${key}")
        message(FATAL_ERROR "msi.cmake: ${DESKTOP_ENTRY} has no ${key}")
    endif()
endforeach()
russian(entry Name program_name)
russian(entry Comment program_comment)

# The shortcuts as a table: id, name, arguments, description.
set(shortcut_ids main)
set(shortcut_main_name "${program_name}")
set(shortcut_main_arguments "")
set(shortcut_main_description "${program_comment}")
string(REPLACE ";" "<semicolon>" actions "${entry_Actions}")
string(REPLACE "<semicolon>" ";" actions "${actions}")
foreach(action IN LISTS actions)
    if(action STREQUAL "")
        continue()
    endif()
    if(NOT DEFINED "action_${action}_Exec")
        message(FATAL_ERROR "msi.cmake: the action ${action} has no Exec")
    endif()
    russian(action_${action} Name action_name)
    # The program's name first, its arguments after it.
    if(NOT "${action_${action}_Exec}" MATCHES "^${entry_Exec}( (.*))?$")
        message(FATAL_ERROR "msi.cmake: the action ${action} runs '${action_${action}_Exec}', "
            "not ${entry_Exec}")
    endif()
    list(APPEND shortcut_ids ${action})
    set(shortcut_${action}_name "${program_name} — ${action_name}")
    set(shortcut_${action}_arguments "${CMAKE_MATCH_2}")
    set(shortcut_${action}_description "${action_name}")
endforeach()

set(SHORTCUTS "")
foreach(id IN LISTS shortcut_ids)
    set(key "Shortcut_${id}")
    xml_escape("${shortcut_${id}_name}" name)
    xml_escape("${shortcut_${id}_arguments}" arguments)
    xml_escape("${shortcut_${id}_description}" description)
    string(APPEND SHORTCUTS
        "            <Shortcut Id=\"${key}\" Name=\"${name}\" Description=\"${description}\"\n"
        "                      Target=\"[INSTALLDIR]kvadreli.exe\" WorkingDirectory=\"INSTALLDIR\"\n"
        "                      Icon=\"owl.ico\" IconIndex=\"0\"")
    if(NOT arguments STREQUAL "")
        string(APPEND SHORTCUTS " Arguments=\"${arguments}\"")
    endif()
    string(APPEND SHORTCUTS "/>\n")
    text_after_build(Shortcut Name Shortcut ${key} "${shortcut_${id}_name}")
    text_after_build(Shortcut Description Shortcut ${key} "${shortcut_${id}_description}")
endforeach()
stable_guid("shortcuts" SHORTCUTS_GUID)

# --- the program's files: one component each, in the folders of the program's folder ----------
if(NOT EXISTS "${FOLDER}/kvadreli.exe")
    message(FATAL_ERROR "msi.cmake: no kvadreli.exe in ${FOLDER}")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${FOLDER}" "${FOLDER}/*")
list(SORT files)
set(FILE_COMPONENTS "")
set(COMPONENT_REFS "")
set(open_dir "")
foreach(file IN LISTS files)
    get_filename_component(dir "${file}" DIRECTORY)
    get_filename_component(name "${file}" NAME)
    if(dir MATCHES "/")
        message(FATAL_ERROR "msi.cmake: ${file} lies deeper than one folder")
    endif()
    if(NOT dir STREQUAL open_dir)
        if(NOT open_dir STREQUAL "")
            string(APPEND FILE_COMPONENTS "          </Directory>\n")
        endif()
        if(NOT dir STREQUAL "")
            string(MAKE_C_IDENTIFIER "Dir_${dir}" dir_id)
            string(APPEND FILE_COMPONENTS "          <Directory Id=\"${dir_id}\" Name=\"${dir}\">\n")
        endif()
        set(open_dir "${dir}")
    endif()
    string(MAKE_C_IDENTIFIER "${file}" id)
    stable_guid("file:${file}" guid)
    string(APPEND FILE_COMPONENTS
        "          <Component Id=\"C_${id}\" Guid=\"${guid}\" Win64=\"yes\">\n"
        "            <File Id=\"F_${id}\" Name=\"${name}\" Source=\"program/${file}\" KeyPath=\"yes\"/>\n"
        "          </Component>\n")
    string(APPEND COMPONENT_REFS "      <ComponentRef Id=\"C_${id}\"/>\n")
endforeach()
if(NOT open_dir STREQUAL "")
    string(APPEND FILE_COMPONENTS "          </Directory>\n")
endif()

# --- the product -------------------------------------------------------------------------------
if(NOT VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "msi.cmake: the version '${VERSION}' is not major.minor.patch")
endif()
stable_guid("product:${VERSION}" PRODUCT_CODE)
xml_escape("${program_name}" PRODUCT_NAME)
text_after_build(Property Value Property ProductName "${program_name}")
text_after_build(Directory DefaultDir Directory MenuFolder "${program_name}")

# wixl takes its sources by paths relative to the folder it runs in: the program's folder and the
# icon are put there under names of their own.
file(MAKE_DIRECTORY "${WORK_DIR}")
file(REMOVE "${WORK_DIR}/program")
file(CREATE_LINK "${FOLDER}" "${WORK_DIR}/program" SYMBOLIC)
file(COPY_FILE "${ICON}" "${WORK_DIR}/owl.ico")
set(ICON owl.ico)
configure_file("${here}/kvadreli.wxs.in" "${WORK_DIR}/kvadreli.wxs" @ONLY)

# --- build, then the code page and the texts ---------------------------------------------------
set(partial "${OUTPUT}.part")
file(REMOVE "${partial}")
execute_process(COMMAND "${WIXL}" --arch x64 --output "${partial}" kvadreli.wxs
    WORKING_DIRECTORY "${WORK_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wixl failed:\n${output}")
endif()
file(WRITE "${WORK_DIR}/_ForceCodepage.idt" "\r\n\r\n1251\t_ForceCodepage\r\n")
set(queries "")
foreach(query IN LISTS texts)
    list(APPEND queries -q "${query}")
endforeach()
execute_process(COMMAND "${MSIBUILD}" "${partial}" -i "${WORK_DIR}/_ForceCodepage.idt" ${queries}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild could not write the texts:\n${output}")
endif()
file(RENAME "${partial}" "${OUTPUT}")
list(LENGTH files file_count)
list(LENGTH shortcut_ids shortcut_count)
message(STATUS "The MSI: ${file_count} files, ${shortcut_count} shortcuts, ${OUTPUT}")
