# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DPACKAGE=NAME -DDIRECTORY=START -DDESTINATION=DIR -P debian-source.cmake
#
# Unpacks Debian's source package NAME (with Debian's patches applied) into
# DIR, checking that the folder it unpacks to starts with START (the
# version). apt-get source needs a deb-src line; scripts/windows-package.sh
# adds one.
set(download "${DESTINATION}-download")
file(REMOVE_RECURSE "${download}")
file(MAKE_DIRECTORY "${download}")
execute_process(COMMAND apt-get source ${PACKAGE} WORKING_DIRECTORY "${download}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "apt-get source ${PACKAGE} failed: does /etc/apt/sources.list.d have a deb-src entry?")
endif()
file(GLOB unpacked LIST_DIRECTORIES true "${download}/${DIRECTORY}*")
list(FILTER unpacked EXCLUDE REGEX "\\.(tar\\..*|dsc|asc)$")
if(NOT unpacked)
    file(GLOB found RELATIVE "${download}" "${download}/*")
    message(FATAL_ERROR "apt-get source ${PACKAGE} unpacked no ${DIRECTORY}* folder (found: ${found})")
endif()
file(REMOVE_RECURSE "${DESTINATION}")
file(RENAME "${unpacked}" "${DESTINATION}")
file(REMOVE_RECURSE "${download}")
