# Extracts every text marked for translation into OUTPUT: the app's sources (the keywords of
# src/common/Translate.h, and ShareLabel for the desktop share targets), the names our
# content shows (the memory cards, the level categories), the desktop entry and the
# AppStream metadata. Locations name files only, so that moving a line does not change the
# template; the creation date is left out for the same reason. Run by the "pot" target and by
# the test that finds a stale template.
find_program(XGETTEXT xgettext REQUIRED)
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
set(list_file ${OUTPUT}.files)
list(JOIN sources "\n" lines)
file(WRITE ${list_file} "${lines}\n")
execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --language=C++ --add-location=file --sort-by-file
          --keyword=_ --keyword=N_ --keyword=C_:1c,2 --keyword=P_:1,2 --keyword=ShareLabel
          --add-comments=TRANSLATORS: --package-name=plumwick --force-po
          --files-from=${list_file} -o ${OUTPUT}.code
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed on the sources")
endif()
# Every source is UTF-8; xgettext says so only when a text needs it.
file(READ ${OUTPUT}.code template)
string(REPLACE "charset=CHARSET" "charset=UTF-8" template "${template}")
file(WRITE ${OUTPUT}.code "${template}")

execute_process(
  COMMAND ${XGETTEXT} --from-code=UTF-8 --add-location=file --sort-by-file --join-existing
          --package-name=plumwick -o ${OUTPUT}.code
          packaging/art.plumwick.kids.desktop packaging/art.plumwick.kids.metainfo.xml.in
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed on the desktop entry or the AppStream metadata")
endif()
# Content names, each with the context its reader translates it in.
find_program(MSGCAT msgcat REQUIRED)
set(content "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n")
function(add_names file context array field)
  file(READ ${SOURCE_DIR}/${file} json)
  if(array)
    string(JSON json GET "${json}" ${array})
  endif()
  string(JSON count LENGTH "${json}")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" ${i} ${field})
    string(APPEND content "\n#: ${file}\nmsgctxt \"${context}\"\nmsgid \"${name}\"\nmsgstr \"\"\n")
  endforeach()
  set(content "${content}" PARENT_SCOPE)
endfunction()
add_names(assets/pairs/cards.json "memory card" "" name)
add_names(assets/levels/catalog.json "level category" categories displayName)
file(WRITE ${OUTPUT}.content "${content}")
execute_process(COMMAND ${MSGCAT} --use-first --add-location=file --sort-by-file -o ${OUTPUT}.code ${OUTPUT}.code ${OUTPUT}.content
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "msgcat failed on the content names")
endif()
file(READ ${OUTPUT}.code template)
string(REGEX REPLACE "\"POT-Creation-Date: [^\n]*\n" "" template "${template}")
file(WRITE ${OUTPUT} "${template}")
file(REMOVE ${OUTPUT}.code ${OUTPUT}.content ${list_file})
