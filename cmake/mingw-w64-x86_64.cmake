# Cross-build for 64-bit Windows with Debian's mingw-w64 (packages
# g++-mingw-w64-x86-64-posix and mingw-w64-tools). The posix-threads variant
# of the compiler is the one whose C++ library has std::mutex and std::thread,
# which GoogleTest needs. Programs link statically, so they need no DLL beside
# them, and run here under Wine: ctest starts every test program through it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VODOSBOR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VODOSBOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VODOSBOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VODOSBOR_MINGW_TRIPLE}-windres)
set(CMAKE_STRIP ${VODOSBOR_MINGW_TRIPLE}-strip)

set(CMAKE_FIND_ROOT_PATH /usr/${VODOSBOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(VODOSBOR_WINE NAMES wine)
if(VODOSBOR_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VODOSBOR_WINE})
endif()
