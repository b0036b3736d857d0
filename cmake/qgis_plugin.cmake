# The QGIS plugin's files as both packages install them: the Python
# sources, metadata.txt with project()'s version, the icon made from the
# window's picture, and the licence. vodosbor_install_qgis_plugin(DIR)
# installs them into DIR; the program comes from the package that holds the
# plugin (bundled in the ZIP, /usr/bin in the Debian package).
find_program(VODOSBOR_CONVERT NAMES convert REQUIRED DOC "ImageMagick's convert, for the icon")
set(VODOSBOR_QGIS_PLUGIN_SOURCE ${PROJECT_SOURCE_DIR}/qgis/vodosbor)
set(VODOSBOR_QGIS_PLUGIN_BUILD ${PROJECT_BINARY_DIR}/qgis/vodosbor)
configure_file(${VODOSBOR_QGIS_PLUGIN_SOURCE}/metadata.txt.in
               ${VODOSBOR_QGIS_PLUGIN_BUILD}/metadata.txt @ONLY)
add_custom_command(
  OUTPUT ${VODOSBOR_QGIS_PLUGIN_BUILD}/icon.png
  COMMAND ${VODOSBOR_CONVERT} ${PROJECT_SOURCE_DIR}/app/mainicon.xpm -filter point
          -resize 64x64 -strip -define png:exclude-chunks=date,time
          PNG32:${VODOSBOR_QGIS_PLUGIN_BUILD}/icon.png
  DEPENDS ${PROJECT_SOURCE_DIR}/app/mainicon.xpm
  COMMENT "Making the QGIS plugin's icon")
add_custom_target(vodosbor_qgis_plugin_files ALL DEPENDS ${VODOSBOR_QGIS_PLUGIN_BUILD}/icon.png)

function(vodosbor_install_qgis_plugin destination)
  install(DIRECTORY ${VODOSBOR_QGIS_PLUGIN_SOURCE}/ DESTINATION ${destination}
          FILES_MATCHING PATTERN "*.py" PATTERN "__pycache__" EXCLUDE)
  install(FILES ${VODOSBOR_QGIS_PLUGIN_BUILD}/metadata.txt ${VODOSBOR_QGIS_PLUGIN_BUILD}/icon.png
                ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION ${destination})
endfunction()
