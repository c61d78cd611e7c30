# `cpack -G DEB` in the build folder makes the Debian package.
set(CPACK_PACKAGE_NAME rx57)
set(CPACK_PACKAGE_VENDOR "The RX57 developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quartz-crystal ladder filter calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "RX57 designs ladder filters of 2 to 10 quartz crystals of one type from
three oscillator readings of one crystal (series resonance, 20 pF load,
30 pF load), the wanted -6 dB bandwidth and the load difference. It derives
the crystal's motional inductance and reports the capacitors and the
termination impedances beside a schematic of the filter. The package
holds the window rx57 and the command-line report rx57-report.")
set(CPACK_PACKAGE_CONTACT ${RX57_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${RX57_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RX57_HOMEPAGE})
# The libraries come from dpkg-shlibdeps; the font is loaded by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
