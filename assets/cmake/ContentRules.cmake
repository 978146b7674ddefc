# Helpers shared by the content rule files (assets/*.cmake). Each helper adds a build rule
# and appends its output to PLUMWICK_CONTENT_OUTPUTS in the including scope.
include_guard(GLOBAL)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# plumwick_render_svg(<svg> <output relative to PLUMWICK_ASSETS_OUT> <width> <height>
#                     [STYLESHEET <css>] [BACKGROUND <css colour>])
# BACKGROUND makes the PNG opaque; STYLESHEET restyles the drawing (e.g. the blank outline).
function(plumwick_render_svg svg out width height)
  cmake_parse_arguments(ARG "" "STYLESHEET;BACKGROUND" "" ${ARGN})
  set(png ${PLUMWICK_ASSETS_OUT}/${out})
  set(args -w ${width} -h ${height})
  set(deps ${svg})
  if(ARG_STYLESHEET)
    list(APPEND args -s ${ARG_STYLESHEET})
    list(APPEND deps ${ARG_STYLESHEET})
  endif()
  if(ARG_BACKGROUND)
    list(APPEND args -b ${ARG_BACKGROUND})
  endif()
  get_filename_component(dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} ${args} -o ${png} ${svg}
    DEPENDS ${deps}
    COMMENT "Rendering ${out}"
    VERBATIM)
  set(PLUMWICK_CONTENT_OUTPUTS ${PLUMWICK_CONTENT_OUTPUTS} ${png} PARENT_SCOPE)
endfunction()

# plumwick_copy_asset(<source> <output relative to PLUMWICK_ASSETS_OUT>)
function(plumwick_copy_asset src out)
  set(dst ${PLUMWICK_ASSETS_OUT}/${out})
  add_custom_command(OUTPUT ${dst}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${dst}
    DEPENDS ${src}
    VERBATIM)
  set(PLUMWICK_CONTENT_OUTPUTS ${PLUMWICK_CONTENT_OUTPUTS} ${dst} PARENT_SCOPE)
endfunction()

# plumwick_two_digits(<var> <n>): n as at least two decimal digits ("07", "12").
function(plumwick_two_digits var n)
  if(n LESS 10)
    set(${var} "0${n}" PARENT_SCOPE)
  else()
    set(${var} "${n}" PARENT_SCOPE)
  endif()
endfunction()

# plumwick_render_numbered(<source dir> <output prefix> <width> <height> <names...>
#                          [STYLESHEET <css>] [BACKGROUND <colour>])
# Renders <source dir>/<name>.svg to <output prefix>NN.png, NN counting from 00 in list order.
function(plumwick_render_numbered dir prefix width height)
  cmake_parse_arguments(ARG "" "STYLESHEET;BACKGROUND" "" ${ARGN})
  set(extra "")
  if(ARG_STYLESHEET)
    list(APPEND extra STYLESHEET ${ARG_STYLESHEET})
  endif()
  if(ARG_BACKGROUND)
    list(APPEND extra BACKGROUND ${ARG_BACKGROUND})
  endif()
  set(index 0)
  foreach(name ${ARG_UNPARSED_ARGUMENTS})
    plumwick_two_digits(nn ${index})
    plumwick_render_svg(${dir}/${name}.svg ${prefix}${nn}.png ${width} ${height} ${extra})
    math(EXPR index "${index} + 1")
  endforeach()
  set(PLUMWICK_CONTENT_OUTPUTS ${PLUMWICK_CONTENT_OUTPUTS} PARENT_SCOPE)
endfunction()
