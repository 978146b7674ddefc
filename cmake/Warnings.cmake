# Warnings for our own targets; third-party headers come in as SYSTEM includes.
add_library(plumwick_warnings INTERFACE)
target_compile_options(plumwick_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(PLUMWICK_WERROR)
  target_compile_options(plumwick_warnings INTERFACE -Werror)
endif()

if(PLUMWICK_SANITIZE)
  add_compile_options(-fsanitize=${PLUMWICK_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${PLUMWICK_SANITIZE})
endif()

# Fuzz builds instrument every library for coverage; the fuzz targets add the fuzzer main.
# Clang 14's function-type check cannot assemble some coroutine frames ("Cannot represent a
# difference across sections"); the other undefined-behaviour checks stay.
if(PLUMWICK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
