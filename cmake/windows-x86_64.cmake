# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which
# std::thread needs). Used for Qt's own build and, through that Qt's qt-cmake, for the drill's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(kvadreli_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${kvadreli_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${kvadreli_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${kvadreli_mingw}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${kvadreli_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
