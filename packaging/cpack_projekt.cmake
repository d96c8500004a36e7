# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each generator it runs (CPACK_PROJECT_CONFIG_FILE).
#
# The .deb generator finds the programs for dpkg-shlibdeps in the output of
# `file`, which in the C locale escapes the trainer's accented file name
# (szorz\303\263...); dpkg-shlibdeps then finds no such file. `file -r` prints
# names as they are. CPackDeb keeps a FILE_EXECUTABLE that is already set.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(ZIMZOM_FILE_PROGRAM file)
    if(ZIMZOM_FILE_PROGRAM)
        set(FILE_EXECUTABLE "${ZIMZOM_FILE_PROGRAM}" -r)
    endif()
endif()
