# Every folder follows one layout, so adding a file never means editing a build script:
#   *.cpp                the module's code (main.cpp is the program's shell)
#   *_test.cpp           its unit tests, linked into one GoogleTest executable
#   transcripts/<case>/  whole console sessions compared byte for byte
# and every program gets the check of its own arguments (tests/command_line.sh)
# and of a standard input that cannot be read (tests/run_unreadable_input.sh).

set(TRANSCRIPT_RUNNER ${CMAKE_SOURCE_DIR}/tests/run_transcript.sh)
set(CLOSED_CONSOLE_RUNNER ${CMAKE_SOURCE_DIR}/tests/run_closed_console.sh)

function(_module_sources dir out_code out_tests)
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(code "")
  set(tests "")
  foreach(f IN LISTS all)
    get_filename_component(n ${f} NAME)
    if(n MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    elseif(NOT n STREQUAL "main.cpp")
      list(APPEND code ${f})
    endif()
  endforeach()
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

function(_module_unit_tests name tests libs)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${libs} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests
      TEST_PREFIX "${name}."
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The shared support library.
function(add_common_module)
  _module_sources(${CMAKE_CURRENT_SOURCE_DIR} code tests)
  add_library(common STATIC ${code})
  target_include_directories(common PUBLIC ${CMAKE_SOURCE_DIR})
  _module_unit_tests(common "${tests}" common)
endfunction()

# A library that programs share beyond common/ (the case formats, the
# full-model solver): its code and its unit tests; the libraries it builds on
# follow the name.
function(add_library_module name)
  _module_sources(${CMAKE_CURRENT_SOURCE_DIR} code tests)
  add_library(${name} STATIC ${code})
  target_link_libraries(${name} PUBLIC common ${ARGN})
  _module_unit_tests(${name} "${tests}" ${name})
endfunction()

# One program: its library, its executable, its unit and transcript tests;
# the shared libraries it builds on beyond common follow the name.
function(add_program_module name)
  _module_sources(${CMAKE_CURRENT_SOURCE_DIR} code tests)
  add_library(${name}_lib STATIC ${code})
  target_link_libraries(${name}_lib PUBLIC common ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  _module_unit_tests(${name} "${tests}" ${name}_lib)
  add_test(NAME ${name}.command_line
           COMMAND ${CMAKE_SOURCE_DIR}/tests/command_line.sh $<TARGET_FILE:${name}> ${name}
                   ${PROJECT_VERSION})
  add_test(NAME ${name}.unreadable_input
           COMMAND ${CMAKE_SOURCE_DIR}/tests/run_unreadable_input.sh $<TARGET_FILE:${name}>)

  file(GLOB cases CONFIGURE_DEPENDS LIST_DIRECTORIES true
       ${CMAKE_CURRENT_SOURCE_DIR}/transcripts/*)
  foreach(case IN LISTS cases)
    if(IS_DIRECTORY ${case})
      get_filename_component(case_name ${case} NAME)
      add_test(NAME ${name}.transcript.${case_name}
               COMMAND ${TRANSCRIPT_RUNNER} $<TARGET_FILE:${name}> ${case})
      # A session that writes files must write them in full also when its
      # console has gone away (a closed pipe, a closed standard output).
      if(IS_DIRECTORY ${case}/expected)
        add_test(NAME ${name}.closed_console.${case_name}
                 COMMAND ${CLOSED_CONSOLE_RUNNER} $<TARGET_FILE:${name}> ${case})
      endif()
    endif()
  endforeach()
endfunction()
