# The owl drawn from its vectors (assets/owl.svg) as square PNGs, one a size, by rsvg-convert
# (packaging/render-icons.cmake): the menus' icons, the Windows icon's and the web page's.
#
#   kvadreli_owl_pngs(OUT DIR NAME SIZES... [COMMENT TEXT])
#
# adds the build rule that writes DIR/SIZExSIZE/apps/NAME.png for each size and sets OUT to the
# list of those files, for a target or a later rule to depend on.
function(kvadreli_owl_pngs out dir name)
    cmake_parse_arguments(PARSE_ARGV 3 owl "" "COMMENT" "")
    set(sizes ${owl_UNPARSED_ARGUMENTS})
    set(pngs "")
    foreach(size IN LISTS sizes)
        list(APPEND pngs ${dir}/${size}x${size}/apps/${name}.png)
    endforeach()
    list(JOIN sizes "," sizes_arg)
    if(NOT owl_COMMENT)
        set(owl_COMMENT "Drawing the owl at ${sizes_arg} pixels")
    endif()
    set(svg ${PROJECT_SOURCE_DIR}/assets/owl.svg)
    set(render ${PROJECT_SOURCE_DIR}/packaging/render-icons.cmake)
    add_custom_command(
        OUTPUT ${pngs}
        COMMAND ${CMAKE_COMMAND} -DSVG=${svg} -DICON_DIR=${dir} -DICON_NAME=${name}
            -DSIZES=${sizes_arg} -P ${render}
        DEPENDS ${svg} ${render}
        COMMENT "${owl_COMMENT}"
        VERBATIM)
    set(${out} ${pngs} PARENT_SCOPE)
endfunction()
