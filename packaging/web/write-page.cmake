# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page (OUTPUT) from its TEMPLATE with the page's table: the program's name, the
# LANGUAGES besides English, the data PACKAGES of each language, and the size of each of the
# FILES (paths below PAGE) that the page fetches, for its progress bar.
set(sizes)
foreach(file ${FILES})
    file(SIZE ${file} size)
    file(RELATIVE_PATH name ${PAGE} ${file})
    list(APPEND sizes "\"${name}\": ${size}")
endforeach()
list(JOIN sizes ", " sizes)
set(QUORVANE_PAGE_TABLE "{
      \"program\": \"quorvane\",
      \"languages\": [${LANGUAGES}],
      \"packages\": {${PACKAGES}},
      \"sizes\": {${sizes}}
    }")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
