# What `make install` puts beside the programs (whose rule is in
# ProgramModule.cmake) and the manual pages (man/CMakeLists.txt): the
# bundled examples and the chart tools, under share/powerstudies.
set(DATA_DESTINATION share/${PROJECT_NAME})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/
        DESTINATION ${DATA_DESTINATION}/examples USE_SOURCE_PERMISSIONS)

# Every file of tools/ but its tests and its build file: the executable ones as programs, any
# helper they read beside them as a plain file. tools/ may not exist yet.
file(GLOB tool_files LIST_DIRECTORIES false CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/*)
foreach(tool IN LISTS tool_files)
  get_filename_component(tool_name ${tool} NAME)
  if(tool_name MATCHES "test" OR tool_name STREQUAL "CMakeLists.txt")
    continue()
  endif()
  execute_process(COMMAND test -x ${tool} RESULT_VARIABLE not_executable)
  if(not_executable)
    install(FILES ${tool} DESTINATION ${DATA_DESTINATION}/tools)
  else()
    install(PROGRAMS ${tool} DESTINATION ${DATA_DESTINATION}/tools)
  endif()
endforeach()
