# Shared part of the mingw-w64 cross toolchains. NORVELLA_MINGW_ARCH is set by the including file.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${NORVELLA_MINGW_ARCH})
set(_triple ${NORVELLA_MINGW_ARCH}-w64-mingw32)

# The win32 thread model: its libstdc++ and libgcc call Windows directly instead of through
# winpthreads, whose static copy imports GetTickCount64 and so keeps a program from loading on
# Windows XP. The programs have one thread each and need no std::thread.
find_program(NORVELLA_MINGW_CC NAMES ${_triple}-gcc-win32 REQUIRED
             DOC "mingw-w64 C compiler, win32 thread model (tools/install-deps installs it)")
find_program(NORVELLA_MINGW_CXX NAMES ${_triple}-g++-win32 REQUIRED
             DOC "mingw-w64 C++ compiler, win32 thread model (tools/install-deps installs it)")
if(DEFINED CACHE{CMAKE_CXX_COMPILER} AND NOT "$CACHE{CMAKE_CXX_COMPILER}" STREQUAL "${NORVELLA_MINGW_CXX}")
  # CMake keeps the compiler a build folder was first configured with.
  message(FATAL_ERROR "This build folder was configured with $CACHE{CMAKE_CXX_COMPILER}; the programs "
                      "are built with ${NORVELLA_MINGW_CXX}. Configure it afresh: cmake --preset <name> --fresh")
endif()
set(CMAKE_C_COMPILER ${NORVELLA_MINGW_CC})
set(CMAKE_CXX_COMPILER ${NORVELLA_MINGW_CXX})
find_program(CMAKE_RC_COMPILER NAMES ${_triple}-windres windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the Windows test programs through Wine, inside the harness's prefix and display.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run)
