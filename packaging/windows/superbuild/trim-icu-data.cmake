# SPDX-FileCopyrightText: 2026 Varnok developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DVERSION=72 -DKEEP=root,hu,en -DSOURCE=ICU's source/ -DNATIVE=native build
#       -DWORK=scratch -DPREFIX=prefix -DMINGW_GCC=gcc -DMINGW_STRIP=strip -P trim-icu-data.cmake
#
# Cuts ICU's data down to what Varnok uses (collation and the locale data of
# the kept locales) and links it into PREFIX/bin/icudtVERSION.dll in place of
# the full 31 MB one. The small tables that collation opens by itself
# (keyTypeData, plurals, likely subtags, ...) stay: without them ucol_open
# fails with U_FILE_ACCESS_ERROR.
cmake_policy(VERSION 3.25)
set(name icudt${VERSION})
set(dat "${SOURCE}/data/in/${name}l.dat")
if(NOT EXISTS "${dat}")
    message(FATAL_ERROR "no ${dat} in the ICU source")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/full" "${WORK}/trimmed")
# icupkg wants the package's own file name, and a list file ending in .txt.
file(COPY "${dat}" DESTINATION "${WORK}/full")
set(run ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${NATIVE}/lib)

function(icu_tool)
    execute_process(COMMAND ${run} ${ARGN} WORKING_DIRECTORY "${WORK}"
        OUTPUT_VARIABLE out RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

icu_tool("${NATIVE}/bin/icupkg" -l "full/${name}l.dat")
string(REPLACE "\n" ";" items "${out}")
list(FILTER items EXCLUDE REGEX "^$")
list(SORT items)

string(REPLACE "," "|" keep "${KEEP}")
set(kept "^(${keep}|res_index|pool)\\.res$")
# A locale bundle is named like hu.res, en_GB.res, zh_Hant_TW.res or
# de__PHONEBOOK.res.
set(locale "[a-z][a-z][a-z]?(_[A-Za-z0-9]*)*\\.res$")
set(remove)
foreach(item IN LISTS items)
    # The break rules (brkitr/) stay whole: their root bundle names every
    # rule and dictionary.
    if(item MATCHES "^(curr|zone|lang|region|unit|rbnf|translit)/"
       OR item MATCHES "\\.(cnv|spp)$"
       OR item MATCHES "^(zoneinfo64|metaZones|timezoneTypes|windowsZones)\\.res$")
        list(APPEND remove "${item}")
    elseif(item MATCHES "^(coll/)?(.*)$")
        # A locale's bundle, or its collation rules.
        set(bundle "${CMAKE_MATCH_2}")
        if(bundle MATCHES "^${locale}" AND NOT bundle MATCHES "${kept}")
            list(APPEND remove "${item}")
        endif()
    endif()
endforeach()
list(LENGTH items all)
list(LENGTH remove removed)
message("${all} items, removing ${removed}")
list(JOIN remove "\n" remove_text)
file(WRITE "${WORK}/remove.txt" "${remove_text}\n")

icu_tool("${NATIVE}/bin/icupkg" -r remove.txt "full/${name}l.dat" "trimmed/${name}l.dat")
icu_tool("${NATIVE}/bin/icupkg" -l "trimmed/${name}l.dat")
message("Kept:\n${out}")
icu_tool("${NATIVE}/bin/genccode" -a gcc-mingw64 -e ${name} -d . "trimmed/${name}l.dat")
file(GLOB assembly "${WORK}/*.S" "${WORK}/*.s")
if(NOT assembly)
    message(FATAL_ERROR "genccode wrote no assembly")
endif()
icu_tool("${MINGW_GCC}" -c -o data.o ${assembly})
# Linked as ICU links its own data DLL: no C runtime, only the data.
icu_tool("${MINGW_GCC}" -shared -nostdlib -nodefaultlibs -o ${name}.dll data.o)
icu_tool("${MINGW_STRIP}" ${name}.dll)
file(INSTALL "${WORK}/${name}.dll" DESTINATION "${PREFIX}/bin"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(SIZE "${dat}" full_size)
file(SIZE "${PREFIX}/bin/${name}.dll" trimmed_size)
message("${dat}: ${full_size} bytes; ${PREFIX}/bin/${name}.dll: ${trimmed_size} bytes")
