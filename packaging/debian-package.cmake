# The Debian package for the school machines: cpack -G DEB in the build folder writes
# kvadreli_<version>_<architecture>.deb, which "apt install ./kvadreli_..." installs together with
# the libraries it needs.
set(KVADRELI_PACKAGE_MAINTAINER "${KVADRELI_PUBLISHER} <kvadreli@example.org>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <e-mail>\"")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvadreli)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${KVADRELI_PUBLISHER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [=[
КВАДРЕЛИ (Деление десятичных дробей) lets pupils practise the division
of decimal fractions. A board of five by five cells shows six tasks and
their six quotients; the pupil clicks a task and then its answer. A right
pair loses its texts and its cells swap colours, a wrong answer turns red,
and two counters show the pairs done and the mistakes made.

Pupils who cannot use a mouse play by keyboard (--keyboard) or with
switches: with one switch (--switch) the highlight moves by itself and
the switch presses what it is on; with two (--two-switches) one switch
moves the highlight and the other presses. A switch interface must send
Space or Enter (one switch), or Space to move and Enter to press (two
switches). The menu entry starts each mode.

The program's texts are in Russian. It reads and writes no files and
needs no network.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KVADRELI_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries come from what the executable links to. Added by hand is what it only finds at
# run time: the fonts that the window's Arial and Times New Roman texts fall back on, and Qt's SVG
# image plugin, which draws the owl sharply on high-resolution screens. Each is named so that a
# package built on Debian 12 installs on 13 too: Liberation 2 is fonts-liberation2 on 12 (whose
# fonts-liberation is version 1) and fonts-liberation on 13 (where fonts-liberation2 is only a
# transitional package); the plugin is in libqt6svg6 up to 6.7.2-4 and in qt6-svg-plugins since.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation (>= 1:2) | fonts-liberation2, qt6-svg-plugins | libqt6svg6 (<< 6.7.2-5~)")

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed files must not depend on the umask of whoever builds the package.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The debugging information of the default build stays in the build folder.
set(CPACK_STRIP_FILES ON)

# Debian wants a copyright file and a changelog with every package.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/kvadreli)
install(FILES copyright DESTINATION ${doc_dir})
string(TIMESTAMP KVADRELI_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(debian-changelog.in changelog @ONLY)
kvadreli_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${doc_dir})

include(CPack)
