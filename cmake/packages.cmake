# The packages, made by CPack after the build:
#   cpack --preset release           the Debian package (Linux)
#   cpack --preset windows-release   the Windows installer and ZIP
#   cpack --preset linux-static      the QGIS plugin's ZIP
# What both say of the program; each system's file adds its own.
set(CPACK_PACKAGE_NAME vodosbor)
set(CPACK_PACKAGE_VENDOR vodosbor)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finds the centre of a catchment from its outline")
set(CPACK_STRIP_FILES ON)
# Texts such as the installer's commands reach CPack as written here.
set(CPACK_VERBATIM_VARIABLES ON)
if(VODOSBOR_CLI_ONLY)
  include(${CMAKE_CURRENT_LIST_DIR}/qgis_plugin_package.cmake)
elseif(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_package.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
endif()
include(CPack)
