# Interface art: icons (one file per name), the title logo and the splash background.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

set(_ui ${CMAKE_CURRENT_LIST_DIR}/ui)

file(GLOB _icons CONFIGURE_DEPENDS ${_ui}/icons/*.svg)
foreach(svg ${_icons})
  get_filename_component(name ${svg} NAME_WE)
  plumwick_render_svg(${svg} ui/icons/${name}.png 256 256)
endforeach()
plumwick_render_svg(${_ui}/logo.svg ui/logo.png 1024 512)
plumwick_render_svg(${_ui}/splash_bg.svg ui/splash_bg.png 1080 1920)
