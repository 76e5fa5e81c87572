# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages that `make windows-package` (cpack in the Windows build folder) makes of
# the program's folder (folder.cmake), in the build folder's windows-package/:
#   quorvane-VERSION-windows-x64.zip        the folder, unpacked anywhere and started by
#                                           double-clicking quorvane.exe
#   quorvane-VERSION-windows-x64-setup.exe  an installer (NSIS, Debian's makensis) of the same
#                                           folder into Program Files\Quorvane
# Included by packaging/CMakeLists.txt before it includes CPack.
set(CPACK_GENERATOR ZIP NSIS)
# The NSIS commands below reach the installer's script as they are written here, with their
# quotes, backslashes and dollar signs.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/windows-package")
set(CPACK_PACKAGE_FILE_NAME "quorvane-${PROJECT_VERSION}-windows-x64")
# The installer's name ends in -setup (installer-name.cmake, read by cpack for each generator).
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/installer-name.cmake")

# Windows wants four numbers in an .exe's version: 1.0 is 1.0.0.0.
set(version4 ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)

# The installer, with CPack's own NSIS script: welcome, licence (GPL-3.0-or-later), folder
# (Program Files\Quorvane), Start menu folder, and an entry under Windows' installed apps. Its
# uninstaller deletes exactly the files it installed, each folder only where it is empty then,
# the shortcuts and the registry keys.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvane")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quorvane")
set(CPACK_NSIS_PACKAGE_NAME "Quorvane")
set(CPACK_NSIS_DISPLAY_NAME "Quorvane")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_RESOURCE_FILE_LICENSE "${QUORVANE_WINDOWS_LICENCE}")
get_target_property(icon quorvane QUORVANE_WINDOWS_ICON)
set(CPACK_NSIS_MUI_ICON "${icon}")
set(CPACK_NSIS_MUI_UNIICON "${icon}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "quorvane.exe")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_UNINSTALL_NAME "uninstall")
# The Start-menu shortcut to quorvane.exe. NSIS gives a shortcut the current output folder as
# its working folder: the installation folder, where the program finds res\ and its help texts.
set(CPACK_PACKAGE_EXECUTABLES quorvane Quorvane)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_MUI_FINISHPAGE_RUN "quorvane.exe")
# A 64-bit installer for the 64-bit program (a 32-bit Windows refuses to start it), which writes
# the registry where 64-bit programs read it; the program's name and version at the foot of its
# pages (not CPACK_NSIS_BRANDING_TEXT, whose /TRIM option only makensis on Windows knows); and
# its own version information, as Explorer shows it.
string(JOIN "\n" CPACK_NSIS_DEFINES
    "Target amd64-unicode"
    "BrandingText \"Quorvane ${PROJECT_VERSION}\""
    "VIProductVersion ${version4}"
    "VIFileVersion ${version4}"
    "VIAddVersionKey /LANG=1033 ProductName Quorvane"
    "VIAddVersionKey /LANG=1033 ProductVersion ${PROJECT_VERSION}"
    "VIAddVersionKey /LANG=1033 FileVersion ${PROJECT_VERSION}"
    "VIAddVersionKey /LANG=1033 FileDescription \"Quorvane ${PROJECT_VERSION} setup\""
    "VIAddVersionKey /LANG=1033 CompanyName \"The Quorvane developers\""
    "VIAddVersionKey /LANG=1033 LegalCopyright \"Copyright 2026 The Quorvane developers. GPL-3.0-or-later.\"")
# The entry under installed apps says where the program is and how to remove it silently, and
# offers no change or repair (as numbers, which Windows reads there; CPack writes them as text).
set(entry "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(uninstaller "$INSTDIR\\${CPACK_NSIS_UNINSTALL_NAME}.exe")
string(JOIN "\n" CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "WriteRegStr SHCTX \"${entry}\" InstallLocation \"$INSTDIR\""
    "WriteRegStr SHCTX \"${entry}\" QuietUninstallString '\"${uninstaller}\" /S'"
    "WriteRegDWORD SHCTX \"${entry}\" NoModify 1"
    "WriteRegDWORD SHCTX \"${entry}\" NoRepair 1")
# CPack's uninstaller deletes the key Software\VENDOR\Quorvane that its installer writes, but not
# the vendor's key above it: that goes too, when nothing else is in it. The script's last place
# for commands of one's own lies after its deletion of the keys.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
