# vodosbor.exe, the window on Windows, with its icon made from the same
# picture as the Linux window's by a small tool built for the build machine.
enable_language(RC)

set(VODOSBOR_ICON_PICTURE ${CMAKE_CURRENT_SOURCE_DIR}/mainicon.xpm CACHE FILEPATH
    "The program icon's picture: 32 x 32 pixels, 16 colours, XPM")
find_program(VODOSBOR_HOST_CXX NAMES c++ g++ REQUIRED
             DOC "The build machine's C++ compiler, for xpm_to_ico")
set(xpm_to_ico ${CMAKE_CURRENT_BINARY_DIR}/xpm_to_ico)
set(main_icon ${CMAKE_CURRENT_BINARY_DIR}/mainicon.ico)
add_custom_command(
  OUTPUT ${xpm_to_ico}
  COMMAND ${VODOSBOR_HOST_CXX} -std=c++20 -O1 -Wall -Wextra -Werror
          -o ${xpm_to_ico} ${PROJECT_SOURCE_DIR}/tools/xpm_to_ico.cc
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/xpm_to_ico.cc
  COMMENT "Building xpm_to_ico for the build machine")
add_custom_command(
  OUTPUT ${main_icon}
  COMMAND ${xpm_to_ico} ${VODOSBOR_ICON_PICTURE} ${main_icon}
  DEPENDS ${xpm_to_ico} ${VODOSBOR_ICON_PICTURE}
  COMMENT "Making mainicon.ico")
set_source_files_properties(vodosbor.rc PROPERTIES OBJECT_DEPENDS ${main_icon})
# For every target that compiles the resource script, here or elsewhere.
add_custom_target(vodosbor_main_icon DEPENDS ${main_icon})

# The window, as a library that the program, its tests and its benchmark link.
add_library(vodosbor_win32_window STATIC
  win32_form1_window.cc
  win32_text.cc
  throttled_caption.cc
)
target_link_libraries(vodosbor_win32_window PUBLIC vodosbor_app)

add_executable(vodosbor WIN32 win32_main.cc vodosbor.rc)
target_include_directories(vodosbor PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(vodosbor PRIVATE vodosbor_win32_window)
add_dependencies(vodosbor vodosbor_main_icon)

# What the caption costs the centre calculator: run it under Wine with a
# display, wine app/win32_caption_bench.exe.
add_executable(win32_caption_bench EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/win32_caption_bench.cc)
target_link_libraries(win32_caption_bench PRIVATE vodosbor_win32_window)
install(TARGETS vodosbor RUNTIME DESTINATION .)
