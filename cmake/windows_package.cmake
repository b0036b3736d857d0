# The Windows packages: an installer (NSIS) and a ZIP for those who want
# none, each with the two programs at the top, the README, the notes, the
# example catchment, the licence, and the QGIS plugin's ZIP with a page on
# how to install it in QGIS.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
# The plugin's ZIP is made by the linux-static build, which takes this
# build's vodosbor-cli.exe: that build runs between this one and cpack.
set(VODOSBOR_QGIS_PLUGIN_ZIP
    ${PROJECT_SOURCE_DIR}/build/linux-static/vodosbor-qgis-${PROJECT_VERSION}.zip
    CACHE FILEPATH "The QGIS plugin's ZIP that the Windows packages carry")
install(FILES ${VODOSBOR_QGIS_PLUGIN_ZIP} DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/qgis/qgis-plugin.html
               ${PROJECT_BINARY_DIR}/qgis-plugin.html @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/qgis-plugin.html DESTINATION .)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME vodosbor-${PROJECT_VERSION}-windows-x86_64)

# The installer: a 64-bit program (NSIS's amd64 stubs), which installs into
# Program Files\vodosbor, puts a shortcut to the window into the Start menu
# (with the program's icon, which it takes from vodosbor.exe) and enters the
# program with its version and uninstaller into the list of installed
# programs. Both run silently with /S. A later version's installer first
# removes the earlier one, which it finds under the same registry key.
set(vodosbor_icon ${PROJECT_BINARY_DIR}/app/win32/mainicon.ico)
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vodosbor)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY vodosbor)
set(CPACK_NSIS_PACKAGE_NAME vodosbor)
set(CPACK_NSIS_DISPLAY_NAME vodosbor)
# Beside the window's shortcut, one to the page on the QGIS plugin.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    [[CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Vodosbor.lnk" "$INSTDIR\vodosbor.exe"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\Vodosbor QGIS plugin.lnk" "$INSTDIR\qgis-plugin.html"]])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [[Delete "$SMPROGRAMS\$MUI_TEMP\Vodosbor.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\Vodosbor QGIS plugin.lnk"]])
set(CPACK_NSIS_INSTALLED_ICON_NAME vodosbor.exe)
set(CPACK_NSIS_MUI_ICON ${vodosbor_icon})
set(CPACK_NSIS_MUI_UNIICON ${vodosbor_icon})
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
