# The Debian package: `cpack -G DEB` in a build directory makes pulsaris_<version>_amd64.deb.
set(CPACK_PACKAGE_NAME pulsaris)
set(CPACK_PACKAGE_VENDOR "L'équipe Pulsaris")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Calculatrices de cardiologie réunies dans une fenêtre : risque cardiovasculaire\n(Framingham, SCORE), Heart Failure Survival Score et test de marche de six minutes.\nInterface en français.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg needs a maintainer; the team is the only one to name, and it has no address to give.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "L'équipe Pulsaris")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary's links cannot tell dpkg-shlibdeps: the face that stands in for the layouts'
# fonts and Qt's own French texts. The xcb platform plugin comes with libqt6gui6 and the SVG
# icon and image plugins with libqt6svg6, both libraries the binary links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
include(CPack)
