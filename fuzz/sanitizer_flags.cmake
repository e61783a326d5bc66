# The fuzz build (-DPOWERSTUDIES_FUZZ=ON, clang): every library is compiled
# with libFuzzer's coverage and the address and undefined-behaviour
# sanitizers, so the targets in fuzz/ can link them. (clang counts sign
# changes under -Wconversion, which g++ does not; the g++ build stays the
# measure of warnings.) The vptr check is left out: it opens a pipe to test
# that memory can be read, so in a session whose descriptors are exhausted
# (#descriptors-exhausted) it reports every object of a type it meets for the
# first time as having an invalid vptr.
option(POWERSTUDIES_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(POWERSTUDIES_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr
                      -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-sign-conversion)
  add_link_options(-fsanitize=address,undefined)
endif()
