# Warnings that a compiler gives wrongly, silenced where they arise and nowhere
# else, each with the compiler bug that it is.
#
# GCC 12 at -O3 (the Release build) warns -Wrestrict inside libstdc++'s
# basic_string::_M_replace when a literal is prepended to a string
# ("x" + std::string&&, through insert): the memcpy it names cannot overlap.
# GCC bug 105651; -O2 and later compilers do not warn.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()
