# Sound effects and the memory-game music, synthesised by tools/sfx.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

# One file per effect of src/common/EffectSoundList.h, named exactly after it, then the variants
# of the effects played from a list (name_1, name_2, ...), and the music.
set(_sound_list ${PROJECT_SOURCE_DIR}/src/common/EffectSoundList.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_sound_list})
file(READ ${_sound_list} _sound_text)
string(REGEX MATCHALL "X\\([A-Za-z]+, *[0-9]+, *[A-Za-z.]+, *[A-Za-z]+, *[0-9]+\\)" _sound_lines "${_sound_text}")
set(PLUMWICK_SOUNDS "")
set(_sound_variants "")
foreach(line ${_sound_lines})
  if(NOT line MATCHES "X\\(([A-Za-z]+), *([0-9]+), *[A-Za-z.]+, *[A-Za-z]+, *([0-9]+)\\)")
    message(FATAL_ERROR "EffectSoundList.h: cannot read '${line}'")
  endif()
  set(_name ${CMAKE_MATCH_1})
  set(_variants ${CMAKE_MATCH_3})
  list(APPEND PLUMWICK_SOUNDS ${_name})
  if(_variants GREATER 0)
    foreach(i RANGE 1 ${_variants})
      list(APPEND _sound_variants ${_name}_${i})
    endforeach()
  endif()
endforeach()
# Every X( line of the list must have been read, or an effect would go without its file.
string(REGEX MATCHALL "\n  X\\(" _sound_rows "${_sound_text}")
list(LENGTH _sound_rows _row_count)
list(LENGTH PLUMWICK_SOUNDS _sound_count)
if(NOT PLUMWICK_SOUNDS OR NOT _sound_count EQUAL _row_count)
  message(FATAL_ERROR "EffectSoundList.h: ${_sound_count} of ${_row_count} effects read")
endif()
list(APPEND PLUMWICK_SOUNDS ${_sound_variants} music_loop)

set(_sound_files "")
foreach(name ${PLUMWICK_SOUNDS})
  list(APPEND _sound_files ${PLUMWICK_ASSETS_OUT}/sounds/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${_sound_files}
  COMMAND plumwick_sfx ${PLUMWICK_ASSETS_OUT}/sounds
  DEPENDS plumwick_sfx ${_sound_list}
  COMMENT "Synthesising sounds"
  VERBATIM)
list(APPEND PLUMWICK_CONTENT_OUTPUTS ${_sound_files})
