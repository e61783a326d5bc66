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

# Every file of examples/ (data files, case files and models, keyboard
# answers, the README, demo.sh) but the build file and the check that make
# test runs.
set(EXAMPLE_BUILD_FILES CMakeLists.txt check.sh)
file(GLOB example_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*)
foreach(file IN LISTS example_files)
  get_filename_component(name ${file} NAME)
  if(name IN_LIST EXAMPLE_BUILD_FILES)
    continue()
  elseif(name STREQUAL "demo.sh")
    install(PROGRAMS ${file} DESTINATION ${DATA_DESTINATION}/examples)
  else()
    install(FILES ${file} DESTINATION ${DATA_DESTINATION}/examples)
  endif()
endforeach()
