# SPDX-License-Identifier: GPL-3.0-or-later
# The program's folder on Windows, beside quorvane.exe, res\ and the help texts that
# packaging/CMakeLists.txt installs: Qt's plugins that the program loads, every DLL that these
# and the program import, qt.conf, Qt's translations of its standard buttons and the licence.
# Included by packaging/CMakeLists.txt, whose install rules come first.

# Qt's plugins that the program loads at run time: the Windows platform, JPEG pictures, the
# native Windows style; each in the folder of its kind (platforms\, imageformats\, styles\).
foreach(plugin Qt6::QWindowsIntegrationPlugin Qt6::QJpegPlugin Qt6::QWindowsVistaStylePlugin)
    get_target_property(kind ${plugin} QT_PLUGIN_TYPE)
    install(IMPORTED_RUNTIME_ARTIFACTS ${plugin} RUNTIME_DEPENDENCY_SET quorvane_dlls
        LIBRARY DESTINATION ${kind} RUNTIME DESTINATION ${kind})
endforeach()

# The DLLs that the program and the plugins import, and the DLLs that those import in turn, from
# Qt's and MinGW's folders. A DLL found in Windows' own system folder, as Wine has it, is part of
# Windows and not shipped; nor are the API sets (api-ms-win-...), names that Windows' loader maps
# to its own DLLs.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${CMAKE_OBJDUMP}")
# CMake (3.25) looks every imported DLL up by its name in lower case, which finds Qt6Core.dll on
# Windows but not here: a folder of the build holds a link in lower case to each DLL whose name
# has capitals. Installing a link installs the file it points to, under its own name, and the
# link beside it, which the step below deletes.
set(lower_case_names "${CMAKE_CURRENT_BINARY_DIR}/dll-names-in-lower-case")
file(REMOVE_RECURSE "${lower_case_names}")
foreach(folder ${QUORVANE_WINDOWS_DLL_DIRS})
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll ${dlls})
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" lower_case)
        if(NOT name STREQUAL lower_case AND NOT EXISTS "${lower_case_names}/${lower_case}")
            file(MAKE_DIRECTORY "${lower_case_names}")
            file(CREATE_LINK "${dll}" "${lower_case_names}/${lower_case}" SYMBOLIC)
        endif()
    endforeach()
endforeach()
# That folder's name as the start of a regular expression.
string(REGEX REPLACE "([.+*?^$()|])" "\\\\\\1" windows_own "${QUORVANE_WINDOWS_SYSTEM_DIR}")
install(RUNTIME_DEPENDENCY_SET quorvane_dlls DESTINATION .
    DIRECTORIES ${QUORVANE_WINDOWS_DLL_DIRS} "${lower_case_names}" "${QUORVANE_WINDOWS_SYSTEM_DIR}"
    PRE_EXCLUDE_REGEXES "^api-ms-win-"
    POST_EXCLUDE_REGEXES "^${windows_own}/")

# The links in lower case go. Neither the plugins nor the DLLs are stripped by install() itself:
# a stripped installation (the packages) strips every DLL that this installation has copied.
install(CODE "
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        if(IS_SYMLINK \"\${file}\")
            file(REMOVE \"\${file}\")
        elseif(CMAKE_INSTALL_DO_STRIP AND file MATCHES \"[.]dll$\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${file}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()")

# Qt finds its plugins beside the program and its translations in translations\.
configure_file("${CMAKE_CURRENT_LIST_DIR}/qt.conf" qt.conf @ONLY NEWLINE_STYLE CRLF)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/qt.conf" DESTINATION .)

# Qt's own translations of its standard buttons, from Debian's Qt, for every language of the
# program that Qt has a catalogue of (it has none in Hindi, for one: the buttons stay English).
set(QUORVANE_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Debian's catalogues of Qt's own texts (package qt6-translations-l10n)")
foreach(language ${QUORVANE_LANGUAGES})
    set(catalogue "${QUORVANE_QT_TRANSLATIONS}/qtbase_${language}.qm")
    if(EXISTS "${catalogue}")
        install(FILES "${catalogue}" DESTINATION translations)
    endif()
endforeach()

# The licence, with Windows' line ends, for Notepad and the installer's licence page.
set(QUORVANE_WINDOWS_LICENCE "${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt")
configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${QUORVANE_WINDOWS_LICENCE}" @ONLY
    NEWLINE_STYLE CRLF)
install(FILES "${QUORVANE_WINDOWS_LICENCE}" DESTINATION .)
