# Runs at install time (see Install.cmake), when the prefix is known:
# CMAKE_INSTALL_PREFIX is the one `cmake --install --prefix` names, and
# file(INSTALL) puts everything below $DESTDIR.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(programs "${prefix}/${ORVANTA_PROGRAM_DESTINATION}")
set(root "$ENV{DESTDIR}")

# P/bin/NAME -> ../lib/orvanta/PROGRAM, relative, so the tree can move.
file(MAKE_DIRECTORY "${root}${prefix}/bin")
foreach(link orvanta:orvanta velisar:velisar orvanta-import-tafsir:orvanta-import-tafsir)
    string(REPLACE ":" ";" link "${link}")
    list(GET link 0 name)
    list(GET link 1 program)
    message(STATUS "Installing: ${root}${prefix}/bin/${name}")
    file(CREATE_LINK "../${ORVANTA_PROGRAM_DESTINATION}/${program}" "${root}${prefix}/bin/${name}"
         SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${root}${prefix}/bin/${name}")
endforeach()

# A path as a desktop entry's Exec= wants it: quoted only when it holds a
# character that must be, then with the characters the quotes do not protect
# escaped, every backslash doubled as in any string value, and "%" doubled.
function(exec_value path out)
    if(path MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`%]")
        string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" quoted "${path}")
        string(REPLACE "\\" "\\\\" quoted "${quoted}")
        string(REPLACE "%" "%%" quoted "${quoted}")
        set(${out} "\"${quoted}\"" PARENT_SCOPE)
    else()
        set(${out} "${path}" PARENT_SCOPE)
    endif()
endfunction()

foreach(entry orvanta:${prefix}/bin/orvanta velisar:${prefix}/bin/velisar
              orvanta-help:${programs}/orvanta-help-viewer)
    string(FIND "${entry}" ":" colon)
    string(SUBSTRING "${entry}" 0 ${colon} name)
    math(EXPR colon "${colon} + 1")
    string(SUBSTRING "${entry}" ${colon} -1 program)
    exec_value("${program}" EXEC)
    string(REPLACE "\\" "\\\\" TRYEXEC "${program}")
    configure_file("${ORVANTA_SOURCE_DIR}/data/${name}.desktop.in"
                   "${ORVANTA_STAGE_DIR}/${name}.desktop" @ONLY)
    file(INSTALL "${ORVANTA_STAGE_DIR}/${name}.desktop" DESTINATION "${prefix}/share/applications")
endforeach()

# LibreOffice reads every .xcd file of /etc/libreoffice/registry as a shared
# layer of its configuration: this one makes each user's Writer open
# Velisar's pipe. As for any /usr install, the prefix /usr keeps its
# configuration in /etc.
if(prefix STREQUAL "/usr")
    set(etc "/etc")
else()
    set(etc "${prefix}/etc")
endif()
file(INSTALL "${ORVANTA_SOURCE_DIR}/data/velisar.xcd" DESTINATION "${etc}/libreoffice/registry")
