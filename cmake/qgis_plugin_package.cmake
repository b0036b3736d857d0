# The QGIS plugin's ZIP for "Install from ZIP" (preset linux-static, cpack
# --preset linux-static): vodosbor-qgis-VERSION.zip with the folder
# vodosbor/ at its top, holding the plugin, the licence, this build's
# statically linked vodosbor-cli in bin/linux and the Windows build's
# vodosbor-cli.exe in bin/windows, so that the plugin runs on either system
# with nothing else installed.
include(${CMAKE_CURRENT_LIST_DIR}/qgis_plugin.cmake)
set(VODOSBOR_WINDOWS_CLI ${PROJECT_SOURCE_DIR}/build/windows-release/app/vodosbor-cli.exe
    CACHE FILEPATH "The Windows build's vodosbor-cli.exe, for the QGIS plugin's ZIP")
vodosbor_install_qgis_plugin(vodosbor)
# install(FILES) leaves it unstripped: CPack strips only this build's targets.
find_program(VODOSBOR_MINGW_STRIP NAMES x86_64-w64-mingw32-strip)
set(windows_cli ${PROJECT_BINARY_DIR}/qgis/vodosbor-cli.exe)
if(VODOSBOR_MINGW_STRIP)
  set(strip_command ${VODOSBOR_MINGW_STRIP} -o ${windows_cli} ${VODOSBOR_WINDOWS_CLI})
else()
  set(strip_command ${CMAKE_COMMAND} -E copy ${VODOSBOR_WINDOWS_CLI} ${windows_cli})
endif()
add_custom_command(OUTPUT ${windows_cli} COMMAND ${strip_command}
                   DEPENDS ${VODOSBOR_WINDOWS_CLI}
                   COMMENT "Taking the Windows vodosbor-cli.exe into the QGIS plugin")
add_custom_target(vodosbor_qgis_windows_cli ALL DEPENDS ${windows_cli})
install(PROGRAMS ${windows_cli} DESTINATION vodosbor/bin/windows)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME vodosbor-qgis-${PROJECT_VERSION})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
