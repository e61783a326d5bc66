# Run by CPack on the package's tree before it is packed (CPACK_PRE_BUILD_SCRIPTS):
# the manual pages compressed, as Debian keeps them, and the copyright file
# and changelog that every Debian package carries in /usr/share/doc.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${usr}/share/man/man1")
  message(FATAL_ERROR "DebianTree.cmake: no ${usr}/share/man/man1")
endif()
file(GLOB pages "${usr}/share/man/man1/*.1")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_POWERSTUDIES_DEBIAN_FILES}/copyright" "${CPACK_POWERSTUDIES_DEBIAN_FILES}/changelog"
     DESTINATION "${doc}")
# -n: no name or time stamp inside, so the package is the same from run to run.
foreach(file IN LISTS pages ITEMS "${doc}/changelog")
  execute_process(COMMAND gzip -9nf "${file}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "DebianTree.cmake: gzip ${file} failed")
  endif()
endforeach()
