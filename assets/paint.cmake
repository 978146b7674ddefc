# Paint-mode content: brush stamp, tileable patterns, stickers and the colour palettes.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

set(_paint ${CMAKE_CURRENT_LIST_DIR}/paint)

set(PLUMWICK_PATTERNS
  stripes dots stars hearts waves checks zigzag scales flowers rainbow confetti clouds plaid)
set(PLUMWICK_STICKERS
  star heart smiley sun flower butterfly rainbow cupcake balloon crown paw fish rocket moon
  cloud ladybug icecream cat)

plumwick_render_svg(${_paint}/brush.svg paint/brush.png 128 128)
plumwick_render_numbered(${_paint}/patterns paint/patterns/pattern_ 256 256 ${PLUMWICK_PATTERNS}
  BACKGROUND white)
plumwick_render_numbered(${_paint}/stickers paint/stickers/sticker_ 256 256 ${PLUMWICK_STICKERS})
plumwick_copy_asset(${_paint}/colors.json paint/colors.json)
