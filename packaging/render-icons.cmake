# Renders the owl drawing as square PNG icons of the hicolor theme, one per size, each drawn
# afresh from the vectors so that the small sizes stay sharp.
#
#   cmake -DSVG=owl.svg -DICON_DIR=out/hicolor -DICON_NAME=ru.kvadreli.Kvadreli \
#         -DSIZES=16,22,24,32 -P render-icons.cmake
#
# writes out/hicolor/16x16/apps/ru.kvadreli.Kvadreli.png and so on. The owl is taller than it is
# wide: it fills the height of each square and stands centred on a transparent canvas.
cmake_minimum_required(VERSION 3.25)

foreach(var SVG ICON_DIR ICON_NAME SIZES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "render-icons.cmake: -D${var}=... is missing")
    endif()
endforeach()

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: the icons need the Debian package librsvg2-bin")
endif()

# The drawing's own size, from the width and height of its root element.
file(READ "${SVG}" svg_text)
string(REGEX MATCH "<svg[^>]*>" svg_root "${svg_text}")
string(REGEX MATCH "[ \t\r\n]width=\"([0-9]+(\\.[0-9]+)?)\"" _ "${svg_root}")
set(svg_width "${CMAKE_MATCH_1}")
string(REGEX MATCH "[ \t\r\n]height=\"([0-9]+(\\.[0-9]+)?)\"" _ "${svg_root}")
set(svg_height "${CMAKE_MATCH_1}")
if(svg_width STREQUAL "" OR svg_height STREQUAL "")
    message(FATAL_ERROR "render-icons.cmake: ${SVG} gives no width and height in pixels")
endif()
# Whole thousandths of a pixel are exact enough for the placement and let integer arithmetic do.
# A decimal length such as 67.5 in thousandths: 67500.
function(length_to_milli length out)
    string(REGEX MATCH "^([0-9]+)(\\.([0-9]*))?$" _ "${length}")
    string(SUBSTRING "${CMAKE_MATCH_3}000" 0 3 fraction)
    math(EXPR milli "${CMAKE_MATCH_1} * 1000 + 1${fraction} - 1000")
    set(${out} "${milli}" PARENT_SCOPE)
endfunction()
length_to_milli(${svg_width} svg_width_milli)
length_to_milli(${svg_height} svg_height_milli)

# Thousandths of a pixel as the decimal length that rsvg-convert reads, e.g. 3045 as 3.045.
function(milli_to_length milli out)
    math(EXPR whole "${milli} / 1000")
    math(EXPR fraction "${milli} % 1000 + 1000")
    string(SUBSTRING "${fraction}" 1 3 fraction)
    set(${out} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" sizes "${SIZES}")
foreach(size IN LISTS sizes)
    # Scale the longer side to the square's side; centre the shorter one.
    if(svg_height_milli GREATER_EQUAL svg_width_milli)
        set(height_milli "${size}000")
        math(EXPR width_milli "${size}000 * ${svg_width_milli} / ${svg_height_milli}")
    else()
        set(width_milli "${size}000")
        math(EXPR height_milli "${size}000 * ${svg_height_milli} / ${svg_width_milli}")
    endif()
    math(EXPR left_milli "(${size}000 - ${width_milli}) / 2")
    math(EXPR top_milli "(${size}000 - ${height_milli}) / 2")
    foreach(length width height left top)
        milli_to_length(${${length}_milli} ${length})
    endforeach()

    set(png "${ICON_DIR}/${size}x${size}/apps/${ICON_NAME}.png")
    file(MAKE_DIRECTORY "${ICON_DIR}/${size}x${size}/apps")
    execute_process(
        COMMAND "${RSVG_CONVERT}" --format=png
            --width=${width} --height=${height}
            --page-width=${size} --page-height=${size} --left=${left} --top=${top}
            --output=${png}.part "${SVG}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "rsvg-convert could not render ${png}")
    endif()
    # Rename only a whole file, so that an interrupted run leaves no half-written icon behind.
    file(RENAME "${png}.part" "${png}")
endforeach()
