# Color-by-number levels. Every levels/pictures/<name>.svg is one level <name>: rendered in
# colour and as its outline (levels/outline.css turns fills white), then cut into regions by
# the level tool into levels/<name>.txt (the descriptor) and levels/<name>_bytes (the
# geometry). levels/catalog.json names the categories and each level's rewards and lock.
# The level tool refuses a picture with a region to colour too small to tap; the First Steps
# pictures (first_*) are for the youngest: every region there is as big as a fingertip on a phone.
find_program(PLUMWICK_RSVG_CONVERT rsvg-convert REQUIRED)
set(PLUMWICK_LEVELS_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/levels)
set(PLUMWICK_LEVELS_OUT ${PLUMWICK_ASSETS_OUT}/levels)
set(PLUMWICK_LEVELS_RENDERS ${CMAKE_CURRENT_BINARY_DIR}/level-renders)
file(MAKE_DIRECTORY ${PLUMWICK_LEVELS_OUT} ${PLUMWICK_LEVELS_RENDERS})

file(GLOB PLUMWICK_LEVEL_PICTURES CONFIGURE_DEPENDS ${PLUMWICK_LEVELS_SOURCE}/pictures/*.svg)
foreach(picture ${PLUMWICK_LEVEL_PICTURES})
  get_filename_component(level ${picture} NAME_WE)
  set(colors ${PLUMWICK_LEVELS_RENDERS}/${level}_colors.png)
  set(lines ${PLUMWICK_LEVELS_RENDERS}/${level}_lines.png)
  set(descriptor ${PLUMWICK_LEVELS_OUT}/${level}.txt)
  set(geometry ${PLUMWICK_LEVELS_OUT}/${level}_bytes)
  set(smallest 113)
  if(level MATCHES "^first_")
    set(smallest 1800)
  endif()
  add_custom_command(
    OUTPUT ${descriptor} ${geometry}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLUMWICK_LEVELS_OUT} ${PLUMWICK_LEVELS_RENDERS}
    COMMAND ${PLUMWICK_RSVG_CONVERT} -b white -o ${colors} ${picture}
    COMMAND ${PLUMWICK_RSVG_CONVERT} -b white -s ${PLUMWICK_LEVELS_SOURCE}/outline.css -o ${lines} ${picture}
    COMMAND leveltool --id ${level} --min-region ${smallest} --resource-path levels/${level} --colors ${colors} --lines ${lines}
            --geometry ${geometry} --descriptor ${descriptor}
    DEPENDS ${picture} ${PLUMWICK_LEVELS_SOURCE}/outline.css leveltool
    COMMENT "Building color-by-number level ${level}"
    VERBATIM)
  list(APPEND PLUMWICK_CONTENT_OUTPUTS ${descriptor} ${geometry})
endforeach()

add_custom_command(
  OUTPUT ${PLUMWICK_LEVELS_OUT}/catalog.json
  COMMAND ${CMAKE_COMMAND} -E copy ${PLUMWICK_LEVELS_SOURCE}/catalog.json ${PLUMWICK_LEVELS_OUT}/catalog.json
  DEPENDS ${PLUMWICK_LEVELS_SOURCE}/catalog.json
  VERBATIM)
list(APPEND PLUMWICK_CONTENT_OUTPUTS ${PLUMWICK_LEVELS_OUT}/catalog.json)
