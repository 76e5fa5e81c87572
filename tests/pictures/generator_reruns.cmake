# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the picture generator twice into two fresh folders and fails unless both runs wrote
# the same files byte for byte: the committed pictures can only be redrawn exactly.
# Variables: GENERATOR (the picture_generator program), WORK (a scratch folder).
file(REMOVE_RECURSE "${WORK}")
foreach(run first second)
    execute_process(COMMAND "${GENERATOR}" "${WORK}/${run}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the generator failed in its ${run} run: ${failed}")
    endif()
endforeach()
file(GLOB_RECURSE written RELATIVE "${WORK}/first" "${WORK}/first/*")
list(LENGTH written count)
# 26 field pictures, the board at two densities, the icon and its three smaller sizes.
if(NOT count EQUAL 32)
    message(FATAL_ERROR "the generator wrote ${count} files, not 32: ${written}")
endif()
foreach(file IN LISTS written)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/first/${file}"
        "${WORK}/second/${file}" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "two runs of the generator wrote different ${file}")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
