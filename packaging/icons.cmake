# The owl as the program's icon in the hicolor theme: PNGs at the sizes that menus, task bars and
# software centres ask for, plus the drawing itself for any other size.
#
# Rendering the PNGs needs rsvg-convert, which building and running the program do not: they are
# made by the target kvadreli_icons, outside the default build, and installing builds it first.
set(KVADRELI_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KVADRELI_OWL_SVG ${PROJECT_SOURCE_DIR}/assets/owl.svg)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)

kvadreli_owl_pngs(icon_files ${icon_dir} ${KVADRELI_APP_ID} ${KVADRELI_ICON_SIZES}
    COMMENT "Rendering the owl as application icons")
add_custom_target(kvadreli_icons DEPENDS ${icon_files})

# Install rules run in the order they are given: this one brings the icons up to date before the
# ones below copy them. MAKEFLAGS is dropped so that a "make install" does not hand its job
# server to this build, which is not its child.
install(CODE "
    execute_process(
        COMMAND \"${CMAKE_COMMAND}\" -E env --unset=MAKEFLAGS
            \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\" --target kvadreli_icons
        RESULT_VARIABLE icons_result)
    if(NOT icons_result EQUAL 0)
        message(FATAL_ERROR \"The application icons could not be rendered\")
    endif()
")
foreach(size IN LISTS KVADRELI_ICON_SIZES)
    install(FILES ${icon_dir}/${size}x${size}/apps/${KVADRELI_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${KVADRELI_OWL_SVG}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${KVADRELI_APP_ID}.svg)
