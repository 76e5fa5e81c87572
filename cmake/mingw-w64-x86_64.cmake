# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (the posix thread model), whose
# programs run here under Wine (cmake/windows-wine.cmake). QUORVANE_WINDOWS_QT names the folder
# of Qt built for Windows (tools/build-windows-qt.sh); without it only the core is built.
# tools/build-windows-qt.sh builds that Qt with this file too, and names its cache folder after
# the settings here (not the comments): a changed setting means a new Qt build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers and libraries only from the MinGW tree and Windows' Qt, programs from the build
# machine (Debian's moc, rcc, uic, lupdate and lrelease serve the Windows build too).
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUORVANE_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
if(QUORVANE_WINDOWS_QT)
    list(APPEND CMAKE_PREFIX_PATH ${QUORVANE_WINDOWS_QT})
    set(QT_HOST_PATH /usr)
endif()
