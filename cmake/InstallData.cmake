# What `make install` puts beside the programs (whose rule is in
# ProgramModule.cmake) and the manual pages (man/CMakeLists.txt): the chart
# tools in bin, under names that say which program's output they draw, and
# what a user of the examples needs under share/powerstudies/examples (their
# build and check files stay in the source tree).
set(DATA_DESTINATION share/${PROJECT_NAME})

# tools/<file> installed as bin/<name>; each has its page man/<name>.1.
set(CHART_TOOLS voltage-profile gridflow-voltage-profile pv-curve gridflow-pv-curve
                commitment-chart opsched-commitment-chart)
while(CHART_TOOLS)
  list(POP_FRONT CHART_TOOLS tool installed_name)
  install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/${tool} DESTINATION bin RENAME ${installed_name})
endwhile()

file(GLOB example_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.dat
     ${CMAKE_SOURCE_DIR}/examples/*.keys ${CMAKE_SOURCE_DIR}/examples/*.mps
     ${CMAKE_SOURCE_DIR}/examples/*.m)
install(FILES ${example_files} ${CMAKE_SOURCE_DIR}/examples/README.md
        DESTINATION ${DATA_DESTINATION}/examples)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/examples/demo.sh DESTINATION ${DATA_DESTINATION}/examples)
