# Catalog pictures: finished (coloured) and blank outline renders of the same line art,
# neon guides for glow tracing, the promotion card and the benchmark outline.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

set(_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures)

# Order = catalog order (picture id). The blank list shows the same drawings in another order.
set(PLUMWICK_FULL_PICTURES
  cat rocket unicorn dino fish car castle robot house flowers turtle train dog elephant
  penguin fire_truck helicopter birthday_cake fruit_bowl snowman pumpkin dragon princess
  astronaut octopus whale stegosaurus family beach sheep)
set(PLUMWICK_EMPTY_PICTURES
  house fish robot cat castle train flowers dino car unicorn rocket turtle penguin dragon
  dog beach snowman fire_truck octopus princess elephant birthday_cake stegosaurus helicopter
  family pumpkin whale astronaut sheep fruit_bowl)
set(PLUMWICK_GLOW_PICTURES
  star heart butterfly fish rocket flower cat rainbow sun moon house car balloon tree icecream
  crown)

plumwick_render_numbered(${_pictures}/line pictures/full/full_ 1024 1024
  ${PLUMWICK_FULL_PICTURES} BACKGROUND white)
plumwick_render_numbered(${_pictures}/line pictures/empty/empty_ 1024 1024
  ${PLUMWICK_EMPTY_PICTURES} BACKGROUND white STYLESHEET ${_pictures}/empty.css)
plumwick_render_numbered(${_pictures}/glow pictures/glow/glow_ 1024 1024
  ${PLUMWICK_GLOW_PICTURES})
foreach(_promo promo_00 promo_01 promo_02)
  plumwick_render_svg(${_pictures}/promo/${_promo}.svg pictures/promo/${_promo}.png 1024 1024
    BACKGROUND white)
endforeach()
plumwick_render_svg(${CMAKE_CURRENT_LIST_DIR}/bench/outline_2048x1536.svg
  bench/outline_2048x1536.png 2048 1536 BACKGROUND white)
