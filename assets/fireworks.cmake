# Fireworks art: the rocket that runs along a drawn line.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

plumwick_render_svg(${CMAKE_CURRENT_LIST_DIR}/fireworks/rocket.svg fireworks/rocket.png 128 128)
