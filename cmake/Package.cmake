# The Debian package, made by CPack from the same install rules as
# `cmake --install` (scripts/build-package.sh runs it on the build folder):
#   cpack --config build/CPackConfig.cmake -B build/package
# Its shared-library dependencies are computed by dpkg-shlibdeps; what the
# programs need without linking it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic Mushaf reader and verse finder for LibreOffice Writer")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanta shows the 604 pages of the Mushaf, verse ranges with two tafsir panes,
and searches the Quran's words with or without diacritics. Velisar finds the
verse of the words selected in LibreOffice Writer and puts it in their place.
The Quran text is the Tanzil Project's simple text.")
set(CPACK_PACKAGE_CONTACT "Orvanta and Velisar developers <orvanta@qurandesk.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://qurandesk.org/")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Installed as `DESTDIR=staging cmake --install --prefix /usr` would: the
# install script then sees the real prefix, writes it into the desktop
# entries and puts LibreOffice's configuration layer in /etc.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins, the fonts the programs map the Windows faces to, the
# desktop's opener for the help and a sound back end for the greeting.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-hosny-amiri, fonts-noto-core, xdg-utils, gstreamer1.0-plugins-base")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
