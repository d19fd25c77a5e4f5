# Where the Quran text and the Mushaf's page and juz tables come from:
# Debian's texlive-lang-arabic, either installed or as the package file that
# scripts/setup.sh fetches into downloads/. The build itself never reaches
# the network, so it works offline once the set-up has run.
#   QURAN_SOURCE_PACKAGE  a texlive-lang-arabic .deb, or a folder holding
#                         qurantext-simple.def and quran.sty (default: the
#                         installed package, else the newest in downloads/)
set(QURAN_SOURCE_PACKAGE "" CACHE FILEPATH
    "texlive-lang-arabic package file or folder the Quran text is taken from")

set(quran_installed /usr/share/texlive/texmf-dist/tex/latex/quran)
if(QURAN_SOURCE_PACKAGE)
    set(QURAN_SOURCE_FROM ${QURAN_SOURCE_PACKAGE})
elseif(EXISTS ${quran_installed}/qurantext-simple.def AND EXISTS ${quran_installed}/quran.sty)
    set(QURAN_SOURCE_FROM ${quran_installed})
else()
    file(GLOB fetched ${PROJECT_SOURCE_DIR}/downloads/texlive-lang-arabic_*.deb)
    if(fetched)
        list(SORT fetched COMPARE NATURAL ORDER DESCENDING)
        list(GET fetched 0 QURAN_SOURCE_FROM)
    endif()
endif()
if(NOT QURAN_SOURCE_FROM OR NOT EXISTS ${QURAN_SOURCE_FROM})
    message(FATAL_ERROR
        "The Quran text is missing: run scripts/setup.sh, which fetches Debian's "
        "texlive-lang-arabic into ${PROJECT_SOURCE_DIR}/downloads/ (or install "
        "texlive-lang-arabic, or point QURAN_SOURCE_PACKAGE at its .deb).")
endif()
message(STATUS "Quran text from ${QURAN_SOURCE_FROM}")

# The files the data builder reads, in the build tree; unpacked again when
# the package file changes.
set(QURAN_SOURCE_FILES ${QURAN_SOURCE_DIR}/qurantext-simple.def ${QURAN_SOURCE_DIR}/quran.sty)
if(IS_DIRECTORY ${QURAN_SOURCE_FROM})
    set(quran_inputs ${QURAN_SOURCE_FROM}/qurantext-simple.def ${QURAN_SOURCE_FROM}/quran.sty)
else()
    set(quran_inputs ${QURAN_SOURCE_FROM})
endif()
add_custom_command(
    OUTPUT ${QURAN_SOURCE_FILES}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/unpack-quran-source.sh ${QURAN_SOURCE_FROM}
            ${QURAN_SOURCE_DIR}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/unpack-quran-source.sh ${quran_inputs}
    COMMENT "Taking the Quran text out of texlive-lang-arabic"
    VERBATIM)
