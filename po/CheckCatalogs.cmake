# Fails when the checked-in template is not what the sources mark now (run the "pot" target,
# then "update-po"), or when a language lacks a translation of a template text (an empty or
# fuzzy one counts as lacking).
find_program(MSGCMP msgcmp REQUIRED)
include(${SOURCE_DIR}/po/Extract.cmake)
file(READ ${OUTPUT} fresh)
file(READ ${SOURCE_DIR}/po/plumwick.pot checked_in)
if(NOT fresh STREQUAL checked_in)
  execute_process(COMMAND diff -u ${SOURCE_DIR}/po/plumwick.pot ${OUTPUT} OUTPUT_VARIABLE diff)
  message(FATAL_ERROR "po/plumwick.pot is stale: build the target 'pot', then 'update-po', "
                      "and translate what is new.\n${diff}")
endif()
file(STRINGS ${SOURCE_DIR}/po/LINGUAS languages)
set(lacking "")
foreach(language ${languages})
  execute_process(COMMAND ${MSGCMP} ${SOURCE_DIR}/po/${language}.po ${SOURCE_DIR}/po/plumwick.pot
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    string(APPEND lacking "po/${language}.po:\n${out}\n")
  endif()
endforeach()
if(lacking)
  message(FATAL_ERROR "texts without a translation:\n${lacking}")
endif()
