# make package: a Debian package of what make install puts under /usr (the
# programs, the chart tools, the manual pages, the examples), built by
# CPack's DEB generator from a build folder of its own (see the Makefile).
# DebianTree.cmake adds, in the package's tree only, what Debian asks of a
# package: compressed manual pages, the copyright file and the changelog.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console programs for power-system operation studies")
# The extended description; CPack indents it and writes an empty line as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "gridflow computes the AC load flow of a network of up to 25 buses by
Gauss-Seidel or Newton-Raphson, holding generators at their reactive limits.
opsched finds the unit commitment of up to 10 units over up to 8 load
periods by forward dynamic programming. linopt solves linear programmes of
up to 20 constraints by a bounded-variable dual simplex method.

Each program asks its questions at the console, reads a data file in a
fixed text layout and writes fixed-column reports to the screen or to a
printer file. Chart tools draw the voltages of a load flow, the PV curve
of a network and a commitment schedule with gnuplot.")
set(POWERSTUDIES_MAINTAINER "Power studies maintainers <maintainers@powerstudies.example.org>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${POWERSTUDIES_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The C library is the programs' one shared library; dpkg-shlibdeps gives its
# least version where dpkg-dev is installed.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libc6)
endif()
# The chart tools need gnuplot; the programs do not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS gnuplot-nox)
set(CPACK_STRIP_FILES ON)
set(DEBIAN_CHANGELOG_DATE "Fri, 25 Dec 2026 12:00:00 +0000")
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog
               @ONLY)
set(DEBIAN_FILES_DIR ${CMAKE_BINARY_DIR}/debian)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${DEBIAN_FILES_DIR}/copyright COPYONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianTree.cmake)
# Read by DebianTree.cmake, which CPack runs with these settings.
set(CPACK_POWERSTUDIES_DEBIAN_FILES ${DEBIAN_FILES_DIR})
include(CPack)
