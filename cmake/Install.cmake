# What `cmake --install build --prefix P` puts where. The programs look for
# their data beside their own executable, so the programs and their data
# files share one folder, P/lib/orvanta; P/bin holds links to the programs
# (a program started through a link still finds its folder: Qt resolves the
# link). Nothing installed refers to the build or source tree.
set(ORVANTA_PROGRAM_DESTINATION lib/orvanta)

install(TARGETS orvanta velisar orvanta-help-viewer qurandata
        RUNTIME DESTINATION ${ORVANTA_PROGRAM_DESTINATION})
install(FILES
    ${PROGRAM_DIR}/qor ${PROGRAM_DIR}/VelisarT.KRD ${PROGRAM_DIR}/Velisar.KRD
    ${PROGRAM_DIR}/help.mht ${PROGRAM_DIR}/besm.WAV
    DESTINATION ${ORVANTA_PROGRAM_DESTINATION})

# The tafsir import after an install rebuilds the data files from the same
# Quran text the build used, with the data builder installed beside them.
install(FILES ${QURAN_SOURCE_DIR}/qurantext-simple.def ${QURAN_SOURCE_DIR}/quran.sty
        DESTINATION share/orvanta/quran-source)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/scripts/import-tafsir.sh
                 ${PROJECT_SOURCE_DIR}/packaging/orvanta-import-tafsir
        DESTINATION ${ORVANTA_PROGRAM_DESTINATION})

# The desktop's icon theme: the drawings at the usual sizes, and scalable.
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/orvanta.png
                  ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/velisar.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/icons/orvanta.svg ${PROJECT_SOURCE_DIR}/data/icons/velisar.svg
        DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/org.qurandesk.orvanta.metainfo.xml
              ${PROJECT_SOURCE_DIR}/data/org.qurandesk.velisar.metainfo.xml
        DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/orvanta)

# The links in P/bin, the desktop entries with the installed programs' paths
# and LibreOffice's configuration layer depend on the prefix given to
# `cmake --install`, which may not be the configured one: they are made at
# install time.
install(CODE "set(ORVANTA_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
set(ORVANTA_STAGE_DIR \"${CMAKE_BINARY_DIR}/install-stage\")
set(ORVANTA_PROGRAM_DESTINATION \"${ORVANTA_PROGRAM_DESTINATION}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallAtPrefix.cmake)
