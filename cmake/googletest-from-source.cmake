# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest and GoogleMock built from Debian's sources (package googletest) by the compiler of
# this build, for builds that cannot use the installed libraries (the Windows cross build).
# Their headers count as system headers, as the installed ones do in the native build.
set(QUORVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${QUORVANE_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${QUORVANE_GOOGLETEST_SOURCE} (package googletest)")
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${QUORVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest
    EXCLUDE_FROM_ALL SYSTEM)

# GoogleTest's own build names its libraries GTest::gtest, GTest::gmock and so on, as
# find_package(GTest) does for the installed ones.
foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
        message(FATAL_ERROR "GoogleTest's sources define no GTest::${library}")
    endif()
endforeach()
