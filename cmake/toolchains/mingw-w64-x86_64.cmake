# Cross-builds Vantro for 64-bit Windows with Debian's mingw-w64 (scripts/windows.sh uses it).
# The -posix compilers, because the "win32" thread model has no std::thread or std::mutex, which
# the search thread and GoogleTest need. Programs are linked statically so that no runtime DLL
# has to sit beside the .exe. CTest runs the cross-built tests through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTRO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTRO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTRO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTRO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTRO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# zlib (libz-mingw-w64-dev) as a static library, not the DLL's import library.
set(ZLIB_USE_STATIC_LIBS ON)
