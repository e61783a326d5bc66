# The fuzz build (-DPOWERSTUDIES_FUZZ=ON, clang): every library is compiled
# with libFuzzer's coverage and the address and undefined-behaviour
# sanitizers, so the targets in fuzz/ can link them. (clang counts sign
# changes under -Wconversion, which g++ does not; the g++ build stays the
# measure of warnings.)
option(POWERSTUDIES_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(POWERSTUDIES_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -Wno-sign-conversion)
  add_link_options(-fsanitize=address,undefined)
endif()
