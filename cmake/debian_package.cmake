# The Debian package: the programs in /usr/bin, the window's entry in the
# applications menu with its icon, their manual pages, and the
# README, the notes, the example catchment, the licence and the changelog in
# /usr/share/doc/vodosbor, and the QGIS plugin.
# Its dependencies are those of the libraries the programs link
# (dpkg-shlibdeps), so installing it with apt-get brings FLTK and whatever
# else they need.

# The icon in the sizes of the hicolor theme, from the window's own picture,
# enlarged pixel by pixel.
find_program(VODOSBOR_CONVERT NAMES convert REQUIRED DOC "ImageMagick's convert, for the icon")
set(icon_sizes 32 64 128)
set(icons)
foreach(size IN LISTS icon_sizes)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/vodosbor.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${VODOSBOR_CONVERT} ${PROJECT_SOURCE_DIR}/app/mainicon.xpm -filter point
            -resize ${size}x${size} -strip -define png:exclude-chunks=date,time PNG32:${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/app/mainicon.xpm
    COMMENT "Making the ${size} x ${size} icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page is vodosbor-cli's own --help and --version, which it
# prints in Russian in a UTF-8 locale (help2man's own is C).
find_program(VODOSBOR_HELP2MAN NAMES help2man REQUIRED)
set(manual ${PROJECT_BINARY_DIR}/man/vodosbor-cli.1)
add_custom_command(
  OUTPUT ${manual}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND ${VODOSBOR_HELP2MAN} --no-info --no-discard-stderr --locale=C.UTF-8
          --name "the centre of a catchment from its outline"
          --include ${PROJECT_SOURCE_DIR}/app/cli/vodosbor-cli.h2m
          --output ${manual} $<TARGET_FILE:vodosbor-cli>
  COMMAND gzip -9nf ${manual}
  DEPENDS vodosbor-cli ${PROJECT_SOURCE_DIR}/app/cli/vodosbor-cli.h2m
  COMMENT "Making vodosbor-cli's manual page")
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The window's page, written by hand (it has no --help), and the GIS batch
# program's, which is vodosbor-cli's.
set(manuals)
foreach(page IN ITEMS app/fltk/vodosbor.1 app/cli/vodosbor-gis-batch.1)
  get_filename_component(name ${page} NAME)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/man/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${page} ${PROJECT_BINARY_DIR}/man/${name}
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/man/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${page}
    COMMENT "Compressing the manual page ${name}")
  list(APPEND manuals ${PROJECT_BINARY_DIR}/man/${name}.gz)
endforeach()
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(vodosbor_package_files ALL DEPENDS ${icons} ${manual}.gz ${manuals})

# The QGIS plugin, in the folder where Debian's QGIS finds plugins; it runs
# the installed /usr/bin/vodosbor-cli, found on PATH.
include(${CMAKE_CURRENT_LIST_DIR}/qgis_plugin.cmake)
vodosbor_install_qgis_plugin(${CMAKE_INSTALL_DATADIR}/qgis/python/plugins/vodosbor)

# The licence in Debian's machine-readable form and the changelog, which
# Debian's policy asks of every package (lintian checks both).
configure_file(${PROJECT_SOURCE_DIR}/tools/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/debian/changelog
          ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(vodosbor_debian_changelog ALL
                  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/tools/debian/copyright
              ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES ${PROJECT_SOURCE_DIR}/app/fltk/vodosbor.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
# The description's lines: CPack wraps nothing itself.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A small tool for hydrologists. From a catchment's outline it writes the"
  "script with which an outside gridding program grids and blanks the"
  "catchment, and it averages the blanked grid into the catchment's centre."
  "A window and a command-line front end, vodosbor-cli, which also grids and"
  "blanks on its own and computes many catchments at once, from BLN files"
  "and from GIS layers (through GDAL). The interface is Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vodosbor_0.1.0-1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "vodosbor developers <developers@vodosbor.test>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://vodosbor.test/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font, which it asks for by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
