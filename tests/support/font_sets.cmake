# SPDX-License-Identifier: GPL-3.0-or-later
# Named font sets. A test that draws text sees only the fonts of the set it names, through a
# fontconfig file generated here (FONTCONFIG_FILE), never the fonts or rules that the machine
# happens to have. A set lists fonts of Debian packages that tools/debian-packages.txt installs,
# as globs below /usr/share/fonts: the package's own folder, or its files where several packages
# share one folder (fonts-noto-extra, fonts-dejavu-extra and the like would otherwise add fonts).
#
#   quorvane_use_font_set(TEST SET)        the test runs with set SET (added to its ENVIRONMENT)
#   quorvane_font_set_file(VAR SET)        VAR = the fontconfig file of SET,
#                                          <build>/font-sets/SET.conf
#   QUORVANE_FONT_SETS                     the names of the desktop sets below
#
# A test tells its set by the file's base name (qt_testing::FontSetName()). Every Qt test not
# about fonts uses `minimal`.

set(QUORVANE_FONT_SET_DIR ${PROJECT_BINARY_DIR}/font-sets)

# The fonts of each package, below /usr/share/fonts.
set(quorvane_fonts_ui truetype/liberation2/LiberationSans-*) # fonts-liberation2
set(quorvane_fonts_help truetype/liberation2/LiberationMono-*) # fonts-liberation2
# The families the program adds for the scripts that Liberation lacks (program_fonts.cpp):
# WenQuanYi Micro Hei (fonts-wqy-microhei), IPA Gothic (fonts-ipafont-gothic), DejaVu Sans
# (fonts-dejavu-core), FreeSans (fonts-freefont-ttf), and for the Chinese help text Noto Sans
# Mono CJK SC (fonts-noto-cjk).
set(quorvane_fonts_scripts truetype/wqy/wqy-microhei.ttc opentype/ipafont-gothic/*
    opentype/noto/NotoSansCJK-Regular.ttc opentype/noto/NotoSansCJK-Bold.ttc
    truetype/dejavu/DejaVuSans.ttf truetype/dejavu/DejaVuSans-Bold.ttf
    truetype/freefont/FreeSans.ttf truetype/freefont/FreeSansBold.ttf)
set(quorvane_fonts_cantarell opentype/cantarell/*) # fonts-cantarell
set(quorvane_fonts_noto # fonts-noto-core: its Latin, Greek and Cyrillic families
    truetype/noto/NotoSans-Regular.ttf truetype/noto/NotoSans-Bold.ttf
    truetype/noto/NotoSans-Italic.ttf truetype/noto/NotoSans-BoldItalic.ttf
    truetype/noto/NotoSerif-Regular.ttf truetype/noto/NotoSerif-Bold.ttf
    truetype/noto/NotoSerif-Italic.ttf truetype/noto/NotoSerif-BoldItalic.ttf)
set(quorvane_fonts_noto_mono # fonts-noto-mono: Noto Mono, and Noto Sans Mono, which fontconfig
    # does not mark as fixed-pitch though its letters are equally wide
    truetype/noto/NotoMono-Regular.ttf truetype/noto/NotoSansMono-Regular.ttf
    truetype/noto/NotoSansMono-Bold.ttf)
set(quorvane_fonts_dejavu # fonts-dejavu-core
    truetype/dejavu/DejaVuSans.ttf truetype/dejavu/DejaVuSans-Bold.ttf
    truetype/dejavu/DejaVuSansMono.ttf truetype/dejavu/DejaVuSansMono-Bold.ttf
    truetype/dejavu/DejaVuSerif.ttf truetype/dejavu/DejaVuSerif-Bold.ttf)
set(quorvane_fonts_hack truetype/hack/*) # fonts-hack
set(quorvane_fonts_urw_base35 opentype/urw-base35/*) # fonts-urw-base35 (Ghostscript's)
set(quorvane_fonts_droid truetype/droid/*) # fonts-droid-fallback (Ghostscript's)

# fontconfig's own rules that choose fonts (stand-ins for a missing family, the generic
# families), as package fontconfig-config ships them and a desktop enables them; rules that
# change how fonts are drawn stay at fontconfig's defaults.
set(quorvane_fontconfig_rules 30-metric-aliases 40-nonlatin 45-generic 45-latin 48-spacing
    49-sansserif 60-generic 60-latin 65-nonlatin)

# quorvane_font_set(NAME [RULES] [LINKED] FONTS globs...): writes the fontconfig file of set
# NAME with the folders of the globs, only the fonts they match and, with RULES, fontconfig's
# own rules. With LINKED the fonts are links in a folder of the set's own (font-sets/NAME/),
# the one folder the file names: Wine reads every font of the folders that fontconfig names,
# whichever of them fontconfig's selection accepts.
function(quorvane_font_set name)
    cmake_parse_arguments(ARG "RULES;LINKED" "" "FONTS" ${ARGN})
    set(folders "")
    set(accepted "")
    if(ARG_LINKED)
        set(folders ${QUORVANE_FONT_SET_DIR}/${name})
        file(REMOVE_RECURSE ${folders})
        file(MAKE_DIRECTORY ${folders})
        foreach(glob ${ARG_FONTS})
            file(GLOB fonts /usr/share/fonts/${glob})
            foreach(font ${fonts})
                get_filename_component(file ${font} NAME)
                file(CREATE_LINK ${font} ${folders}/${file} SYMBOLIC)
            endforeach()
        endforeach()
        set(accepted "      <glob>${folders}/*</glob>\n")
    else()
        foreach(glob ${ARG_FONTS})
            get_filename_component(folder /usr/share/fonts/${glob} DIRECTORY)
            list(APPEND folders ${folder})
            string(APPEND accepted "      <glob>/usr/share/fonts/${glob}</glob>\n")
        endforeach()
    endif()
    list(REMOVE_DUPLICATES folders)
    set(content "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n")
    string(APPEND content "<!-- Font set ${name}: generated by tests/support/font_sets.cmake -->\n<fontconfig>\n")
    foreach(folder ${folders})
        string(APPEND content "  <dir>${folder}</dir>\n")
    endforeach()
    string(APPEND content "  <cachedir>${QUORVANE_FONT_SET_DIR}/cache</cachedir>\n")
    if(ARG_RULES)
        foreach(rule ${quorvane_fontconfig_rules})
            string(APPEND content
                "  <include ignore_missing=\"yes\">/usr/share/fontconfig/conf.avail/${rule}.conf</include>\n")
        endforeach()
    endif()
    string(APPEND content "  <selectfont>\n    <acceptfont>\n${accepted}    </acceptfont>\n"
        "    <rejectfont><glob>*</glob></rejectfont>\n  </selectfont>\n</fontconfig>\n")
    file(CONFIGURE OUTPUT ${QUORVANE_FONT_SET_DIR}/${name}.conf CONTENT "${content}")
endfunction()

function(quorvane_font_set_file variable set)
    if(NOT EXISTS ${QUORVANE_FONT_SET_DIR}/${set}.conf)
        message(FATAL_ERROR "no font set named ${set}")
    endif()
    set(${variable} ${QUORVANE_FONT_SET_DIR}/${set}.conf PARENT_SCOPE)
endfunction()

function(quorvane_use_font_set test set)
    quorvane_font_set_file(file ${set})
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT FONTCONFIG_FILE=${file})
endfunction()

# The program's families alone: its two, and those of the scripts of its languages.
quorvane_font_set(minimal FONTS ${quorvane_fonts_ui} ${quorvane_fonts_help} ${quorvane_fonts_scripts})

# The desktops, each with the program's families, as a desktop that has the program installed;
# `-without-help-family` lacks Liberation Mono (every font then stays, and a stand-in is found),
# `-without-help-family-or-rules` lacks fontconfig's rules as well, as under a user's own
# fontconfig file that replaces the system's.
set(quorvane_desktop_gnome ${quorvane_fonts_cantarell} ${quorvane_fonts_noto}
    ${quorvane_fonts_noto_mono} ${quorvane_fonts_dejavu})
set(quorvane_desktop_kde ${quorvane_fonts_noto} ${quorvane_fonts_noto_mono} ${quorvane_fonts_hack})
set(quorvane_desktop_tools ${quorvane_fonts_urw_base35} ${quorvane_fonts_droid}
    ${quorvane_fonts_noto_mono})
set(QUORVANE_FONT_SETS gnome kde tools)
foreach(set ${QUORVANE_FONT_SETS})
    set(fonts ${quorvane_desktop_${set}})
    set(own ${quorvane_fonts_ui} ${quorvane_fonts_scripts})
    quorvane_font_set(${set} RULES FONTS ${own} ${quorvane_fonts_help} ${fonts})
    quorvane_font_set(${set}-without-help-family RULES FONTS ${own} ${fonts})
    quorvane_font_set(${set}-without-help-family-or-rules FONTS ${own} ${fonts})
endforeach()

# The fonts that the Wine prefixes of the Windows check see (tests/windows/wine_desktop.sh):
# the program's families, which the desktop prefix's font replacements give Windows' names; and
# a desktop's own fonts without them, GNOME's and Ghostscript's, as a Windows without Arial and
# a new user's Wine prefix have them. There the first family Qt knows is a serif (URW's C059),
# which a font of a missing family would otherwise come out in.
if(WIN32)
    quorvane_font_set(wine-program LINKED
        FONTS ${quorvane_fonts_ui} ${quorvane_fonts_help} ${quorvane_fonts_scripts})
    quorvane_font_set(wine-desktop LINKED
        FONTS ${quorvane_desktop_gnome} ${quorvane_fonts_urw_base35})
endif()
