# Each layer of the program is a target of its own whose headers are reached by folder
# ("desktop/settings/xsettings.h", "controls/board_frame.h") through an include root that holds
# that folder alone: <build>/layers/<target>/<folder> is a link to the source folder. A target
# sees only its own folder and the folders of the layers it links, so an include from a layer it
# does not link, a higher one, does not compile however it is spelt. (tests/layers checks what the
# compiler cannot see: an include that names no folder, or one relative to the including file.)
function(kvadreli_layer_folder target folder)
    set(root "${PROJECT_BINARY_DIR}/layers/${target}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()
